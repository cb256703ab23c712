// Templates: any text either builds a tree (with its faults reported) or is refused, and a
// built tree instantiates as a scene with the game's components (nested templates come from
// the shipped content), all within the depth and size limits.
#include <stdlib.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/resources/TemplateBuilder.h"
#include "tests/fuzz/FuzzTargets.h"

namespace fuzz {
namespace {
// An engine with a store, as the game always has: the game's components read it on creation.
struct Stage {
  static std::filesystem::path ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "dd_fuzz_template_XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw Failure("no scratch folder");
    return pattern;
  }
  Stage() : prefs(ScratchFolder()) {
    engine::Prefs::SetCurrent(&prefs);
    engine::Resources::SetRoots({DD_CONTENT_DIR, DD_GENERATED_CONTENT_DIR});
    engine.SetSceneBuilder([this](engine::Scene& scene, const std::string&) {
      if (current) scene.Instantiate(*current);
      return true;
    });
  }
  engine::Prefs prefs;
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
