// Templates: any text either builds a tree (with its faults reported) or is refused, and a
// built tree instantiates as a scene with the game's components (nested templates come from
// the shipped content), all within the depth and size limits.
#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/resources/TemplateBuilder.h"
#include "tests/fuzz/FuzzTargets.h"

namespace fuzz {
namespace {
struct Stage {
  Stage() {
    engine::Resources::SetRoots({DD_CONTENT_DIR, DD_GENERATED_CONTENT_DIR});
    engine.SetSceneBuilder([this](engine::Scene& scene, const std::string&) {
      if (current) scene.Instantiate(*current);
      return true;
    });
  }
  engine::Engine engine;
  const engine::GameObject* current = nullptr;
};
}  // namespace

void Template(std::string_view input) {
  static Stage stage;
  std::vector<engine::ContentError> errors;
  auto root = engine::TemplateBuilder::Build("Fuzz/Input", std::string(input), errors);
  engine::Resources::ClearErrors();
  if (!root) {
    Check(!errors.empty(), "a refused template must say why");
    return;
  }
  const engine::Template::Size size = engine::Template::Measure(*root);
  Check(size.levels <= engine::TemplateBuilder::kMaxLevels, "a tree deeper than the limit");
  Check(size.objects <= engine::TemplateBuilder::kMaxObjects, "a tree larger than the limit");
  stage.current = root.get();
  stage.engine.LoadSceneNow("Fuzz");
  stage.current = nullptr;
}

}  // namespace fuzz
