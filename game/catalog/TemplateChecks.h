#pragma once
// Every template and text resource the game loads by its full path exists, and the templates
// whose children the code looks up have them: the mine its mesh "Mesh_Zhangai_DiLei_01", the
// fitting rig its "car", the robot its grip "Bip001/car".
#include <string>

#include "engine/resources/ContentValidator.h"

class TemplateChecks {
 public:
  static void Check(const std::string& templatePath, engine::ContentCheckContext& c);
  static void CheckText(const std::string& textPath, engine::ContentCheckContext& c);
  // Every path of ContentNames::TemplatePaths and ContentNames::TextPaths.
  static void CheckAll(engine::ContentCheckContext& c);
};
