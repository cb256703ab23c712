/*
 * Creates components from their type description and finds descriptions by name in one registry
 * shared by the program.
 */
#include "engine/core/ComponentType.h"

#include "engine/core/Component.h"

namespace engine {

const FieldInfo* ComponentType::FindField(std::string_view name) const {
  for (const auto& f : fields_)
    if (f.name == name) return &f;
  return nullptr;
}

std::unique_ptr<Component> ComponentType::Create() const {
  auto c = create_();
  // Set after construction, so a component's constructor cannot use Type().
  c->type_ = this;
  return c;
}

std::map<std::string, ComponentType*, std::less<>>& ComponentType::Registry() {
  // Built on first use, because REGISTER_COMPONENT calls run during static initialisation, whose
  // order across source files is not fixed.
  static std::map<std::string, ComponentType*, std::less<>> registry;
  return registry;
}

const ComponentType* ComponentType::Find(std::string_view name) {
  auto& r = Registry();
  auto it = r.find(name);
  return it == r.end() ? nullptr : it->second;
}

std::vector<const ComponentType*> ComponentType::All() {
  std::vector<const ComponentType*> all;
  for (auto& [name, type] : Registry()) all.push_back(type);
  return all;
}

}  // namespace engine
