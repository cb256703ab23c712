/*
 * Maps handler names to finder and invoker pairs and turns a name into a callable for one control.
 * Static registration through Handlers fills the map; Bind and BindFlag pick an entry through
 * Nearest, then return a closure holding a component handle and a copy of the invoker. A name may
 * have several entries, for instance from different component types.
 */
#include "engine/ui/HandlerRegistry.h"

#include "engine/core/Transform.h"

namespace engine::ui {

// Built on first use, because static initialisers in other files fill it and their order is not
// fixed.
std::map<std::string, std::vector<HandlerRegistry::Entry>, std::less<>>& HandlerRegistry::Entries() {
  static std::map<std::string, std::vector<Entry>, std::less<>> entries;
  return entries;
}

void HandlerRegistry::Add(const std::string& name, Finder find, Invoker invoke) {
  Entries()[name].push_back({std::move(find), std::move(invoke), {}});
}

void HandlerRegistry::AddFlag(const std::string& name, Finder find, FlagInvoker invoke) {
  Entries()[name].push_back({std::move(find), {}, std::move(invoke)});
}

namespace {

// How many parents up from `from` the object holding `c` is.
int Distance(const GameObject& from, const Component& c) {
  int d = 0;
  for (const Transform* t = &from.transform(); t && t != &c.transform(); t = t->Parent()) ++d;
  return d;
}

}  // namespace

const HandlerRegistry::Entry* HandlerRegistry::Nearest(GameObject& from, const std::string& name, bool flag,
                                                       Component*& component) {
  component = nullptr;
  auto it = Entries().find(name);
  if (it == Entries().end()) return nullptr;
  const Entry* nearest = nullptr;
  for (const Entry& e : it->second) {
    if (flag != static_cast<bool>(e.invokeFlag)) continue;
    Component* c = e.find(from);
    // The strict comparison keeps the earlier registered entry when two components are equally
    // near, such as two on the same object.
    if (c && (!component || Distance(from, *c) < Distance(from, *component))) {
      component = c;
      nearest = &e;
    }
  }
  return nearest;
}

std::function<void()> HandlerRegistry::Bind(GameObject& from, const std::string& name) {
  Component* component = nullptr;
  const Entry* entry = Nearest(from, name, false, component);
  if (!entry) return {};
  return [target = Handle<Component>(component), call = entry->invoke] {
    if (Component* c = target.Get()) call(*c);
  };
}

std::function<void(bool)> HandlerRegistry::BindFlag(GameObject& from, const std::string& name) {
  Component* component = nullptr;
  const Entry* entry = Nearest(from, name, true, component);
  if (!entry) return {};
  return [target = Handle<Component>(component), call = entry->invokeFlag](bool value) {
    if (Component* c = target.Get()) call(*c, value);
  };
}

}  // namespace engine::ui
