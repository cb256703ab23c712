/*
 * Keeps one shared table from handler name to the finder and invoker pairs added under it, and
 * turns a name plus a starting object into a callable. Bind sees just what Add has stored by then,
 * so registration must come first.
 */
#include "engine/ui/HandlerRegistry.h"

#include "engine/core/Transform.h"

namespace engine::ui {

std::map<std::string, std::vector<HandlerRegistry::Entry>, std::less<>>& HandlerRegistry::Entries() {
  // Built on first use, so Add can run from static initialisers in other sources, whatever their
  // order.
  static std::map<std::string, std::vector<Entry>, std::less<>> entries;
  return entries;
}

void HandlerRegistry::Add(const std::string& name, Finder find, Invoker invoke) {
  Entries()[name].push_back({std::move(find), std::move(invoke)});
}

namespace {

// How many parents up from `from` the object holding `c` is.
int Distance(const GameObject& from, const Component& c) {
  int d = 0;
  for (const Transform* t = &from.transform(); t && t != &c.transform(); t = t->Parent()) ++d;
  return d;
}

}  // namespace

std::function<void()> HandlerRegistry::Bind(GameObject& from, const std::string& name) {
  auto it = Entries().find(name);
  if (it == Entries().end()) return {};
  Component* best = nullptr;
  const Invoker* invoke = nullptr;
  for (const Entry& e : it->second) {
    Component* c = e.find(from);
    // Strictly less, so at equal distance the entry added first wins.
    if (c && (!best || Distance(from, *c) < Distance(from, *best))) {
      best = c;
      invoke = &e.invoke;
    }
  }
  if (!best) return {};
  // The invoker is copied, so later additions to the table cannot disturb the action.
  return [target = Handle<Component>(best), call = *invoke] {
    if (Component* c = target.Get()) call(*c);
  };
}

}  // namespace engine::ui
