/*
 * Checks the listed templates and text resources, reporting problems to the context instead of
 * returning them. A template is opened first, and only one that opened is searched for the child
 * its path requires. Text resources are tested for existence alone; their content is not read
 * here.
 */
#include "game/catalog/TemplateChecks.h"

#include <map>

#include "engine/resources/Resources.h"
#include "game/catalog/ContentNames.h"
#include "game/catalog/TemplateProbe.h"

namespace {

// Children the code finds by path, per template.
const std::map<std::string, std::string>& RequiredChildren() {
  using T = ContentNames::Template;
  using Child = ContentNames::Child;
  static const std::map<std::string, std::string> children = {
      {T::kMine, Child::kMineMesh}, {T::kFittingRig, Child::kFittingRigCar}, {T::kRobot, Child::kRobotGrip}};
  return children;
}

}  // namespace

void TemplateChecks::Check(const std::string& templatePath, engine::ContentCheckContext& c) {
  auto t = TemplateProbe::Open(templatePath, "template", c);
  if (!t) return;
  // Keys are full template paths, so a template without an entry passes once it has opened. The
  // empty component argument asks for the child alone, whatever it carries.
  if (auto it = RequiredChildren().find(templatePath); it != RequiredChildren().end())
    TemplateProbe::Require(*t, it->second, "", c);
}

void TemplateChecks::CheckText(const std::string& textPath, engine::ContentCheckContext& c) {
  if (!engine::Resources::Exists(textPath, {".json", ".txt"})) c.Fail(textPath, "", "missing text resource \"" + textPath + "\"");
}

void TemplateChecks::CheckAll(engine::ContentCheckContext& c) {
  for (const std::string& path : ContentNames::TemplatePaths()) Check(path, c);
  for (const std::string& path : ContentNames::TextPaths()) CheckText(path, c);
}
