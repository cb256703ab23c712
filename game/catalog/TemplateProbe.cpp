/*
 * Opens templates and searches their object trees without instantiating them, on behalf of the
 * content checks. Open and Require report the problem themselves and return null, so a caller only
 * has to stop; HasComponent and CountInTree just answer and report nothing.
 */
#include "game/catalog/TemplateProbe.h"

#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"

using engine::ContentCheckContext;
using engine::GameObject;

std::shared_ptr<const engine::Template> TemplateProbe::Open(const std::string& path, const std::string& what,
                                                            ContentCheckContext& c) {
  if (!engine::Resources::Exists(path, {".json"})) {
    c.Fail(path, "", "missing " + what + " \"" + path + "\"");
    return nullptr;
  }
  // A resource can exist and still fail to load, so that case has its own message; the null is
  // then passed on to the caller.
  auto t = engine::Resources::Load(path);
  if (!t) c.Fail(path, "", what + " \"" + path + "\" does not load");
  return t;
}

bool TemplateProbe::HasComponent(const GameObject& object, std::string_view typeName) {
  for (const auto& component : object.Components())
    if (component->Type().Name() == typeName) return true;
  return false;
}

int TemplateProbe::CountInTree(const GameObject& object, std::string_view typeName) {
  int count = 0;
  // The object itself counts too: one match here and one on each of two children gives 3.
  for (const auto& component : object.Components()) count += component->Type().Name() == typeName ? 1 : 0;
  for (int i = 0; i < object.ChildCount(); ++i) count += CountInTree(*object.Child(i), typeName);
  return count;
}

const GameObject* TemplateProbe::Require(const engine::Template& t, const std::string& childPath,
                                         const std::string& component, ContentCheckContext& c) {
  const GameObject* object = &t.Root();
  if (!childPath.empty()) {
    const engine::Transform* child = t.Root().transform().Find(childPath);
    if (!child) {
      c.Fail(t.Path(), "/children", "missing child \"" + childPath + "\"");
      return nullptr;
    }
    object = &child->gameObject();
  }
  if (!component.empty() && !HasComponent(*object, component)) {
    // The quoted path in the message tells which child is meant, because the pointer for a child
    // stops at "/children".
    const std::string where = childPath.empty() ? "the root" : "\"" + childPath + "\"";
    c.Fail(t.Path(), childPath.empty() ? "/components" : "/children", where + " has no " + component);
    return nullptr;
  }
  return object;
}
