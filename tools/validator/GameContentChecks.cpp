// The game's content checks, registered here, in the validator, rather than next to the checks
// themselves: every test executable links the whole game, and a check registered from the game's
// own objects would also run on the small fixture trees of unrelated validator tests.
#include "engine/resources/ContentValidator.h"
#include "game/catalog/CarChecks.h"
#include "game/catalog/ContentNames.h"
#include "game/catalog/EffectChecks.h"
#include "game/catalog/SoundChecks.h"
#include "game/flow/StageLayoutChecks.h"
#include "game/catalog/TemplateChecks.h"
#include "game/catalog/TemplateProbe.h"
#include "game/enemies/ZombieTemplateChecks.h"
#include "game/flow/StageChecks.h"

REGISTER_CONTENT_CHECK(CarTemplates, CarChecks::CheckAll);
REGISTER_CONTENT_CHECK(EffectTemplates, EffectChecks::CheckAll);
REGISTER_CONTENT_CHECK(SoundClips, SoundChecks::CheckAll);
REGISTER_CONTENT_CHECK(LoadedTemplates, TemplateChecks::CheckAll);
REGISTER_CONTENT_CHECK(ZombieTemplates, ZombieTemplateChecks::CheckAll);
REGISTER_CONTENT_CHECK(Levels, StageChecks::CheckAll);
REGISTER_CONTENT_CHECK(StageLayouts, StageLayoutChecks::CheckAll);

// The game scene carries every scene-wide manager the game's components look up: a scene without
// one only logs a warning when it runs (the showcase scenes go without them on purpose).
REGISTER_CONTENT_CHECK(GameSceneManagers, [](engine::ContentCheckContext& c) {
  const std::string path = ContentNames::Scene::kFolder + std::string(ContentNames::Scene::kGame);
  auto scene = TemplateProbe::Open(path, "scene", c);
  if (!scene) return;
  for (const char* manager : {"MainManager", "UIManager", "AudioManager", "InputManager", "HollyfenMgr"})
    if (TemplateProbe::CountInTree(scene->Root(), manager) != 1)
      c.Fail(path + ".json", "", std::string("the game scene must hold exactly one ") + manager);
});

// The template folders are only what is there: a scene the executable opens must also be.
REGISTER_CONTENT_CHECK(BuildScenes, [](engine::ContentCheckContext& c) {
  for (const std::string& name : ContentNames::SceneNames())
    TemplateProbe::Open(ContentNames::Scene::kFolder + name, "scene", c);
});
