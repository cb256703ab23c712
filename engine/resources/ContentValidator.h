#pragma once
// Checks shipped content before players see it: every template under the template folders
// loads strictly (no unknown component, field, resource or reference), then every registered
// check looks at what the game needs of it (a car has its wheels, a stage its "CarPoint", every
// effect and sound name the code plays exists...). Game code registers checks next to the
// classes that rely on the content:
//
//   REGISTER_CONTENT_CHECK(StagesHaveACarPoint, [](ContentCheckContext& c) { ... c.Fail(...); });
//
// The validator executable (tools/validator) runs this on content/ as a CTest.
#include <functional>
#include <string>
#include <vector>

#include "engine/resources/ContentError.h"

namespace engine {

class ContentCheckContext {
 public:
  void Fail(const std::string& file, const std::string& pointer, const std::string& message) {
    errors_.push_back({file, pointer, message});
  }
  const std::vector<ContentError>& Errors() const { return errors_; }

 private:
  std::vector<ContentError> errors_;
};

class ContentValidator {
 public:
  using Check = std::function<void(ContentCheckContext&)>;

  // Folders whose .json files are templates (others hold tables, materials, lists...).
  static const std::vector<std::string>& TemplateFolders();
  static bool RegisterCheck(std::string name, Check check);

  // Loads everything strictly on the current resource roots and runs every check.
  static std::vector<ContentError> Run();
  // Every template resource path below the template folders, in natural order.
  static std::vector<std::string> TemplatePaths();
};

}  // namespace engine

#define REGISTER_CONTENT_CHECK(name, ...) \
  static const bool kContentCheck_##name [[maybe_unused]] = ::engine::ContentValidator::RegisterCheck(#name, __VA_ARGS__)
