#pragma once
// What the content checks need to look inside a template: open it by resource path, find a
// child by path, ask whether an object carries a component (by its registered type name, so a
// check needs no header of the component). Every failure goes to the check's context with the
// template's path, the JSON pointer where the missing piece belongs and the missing name.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/resources/ContentValidator.h"
#include "engine/resources/Template.h"

class TemplateProbe {
 public:
  // The template, or null after failing with "missing <what> "<path>"" (or "... does not load").
  static std::shared_ptr<const engine::Template> Open(const std::string& path, const std::string& what,
                                                      engine::ContentCheckContext& c);
  static bool HasComponent(const engine::GameObject& object, std::string_view typeName);
  // Components of that type on the object and below it, inactive objects included.
  static int CountInTree(const engine::GameObject& object, std::string_view typeName);
  // The child at `childPath` ("" is the root) when it exists and carries `component` (empty:
  // any); otherwise null after failing.
  static const engine::GameObject* Require(const engine::Template& t, const std::string& childPath,
                                           const std::string& component, engine::ContentCheckContext& c);
};
