/*
 * Checks the shipped levels against the numbers the session depends on. CheckAll takes MaxLevel
 * from the MainManager in the game scene, lists the stage files of those levels and hands the
 * loaded ones to CheckStage. Problems go to the context's Fail and the walk continues where it
 * can, so one run can report several.
 */
#include <string>

#include "engine/resources/Resources.h"
#include "game/flow/StageChecks.h"
#include "game/catalog/ContentNames.h"
#include "game/enemies/Zombie.h"
#include "game/enemies/ZombieGroup.h"
#include "game/flow/MainManager.h"
#include "game/flow/StageMgr.h"
#include "game/session/Global.h"
#include "game/vehicle/DrawArea.h"

namespace {

constexpr const char* kGameScene = "Scenes/Game";

std::string LevelFolder(int level) { return ContentNames::kGameSceneFolder + std::to_string(level); }

// Only a missing StageMgr ends the check early, since the later tests read its fields. The others
// are independent, and one stage can fail several of them.
void CheckStage(engine::ContentCheckContext& c, const std::string& path, const engine::GameObject& root) {
  const auto* stage = root.GetComponent<StageMgr>();
  if (!stage) {
    c.Fail(path, "/components", "a stage needs a StageMgr with its tuning");
    return;
  }
  if (!root.transform().Find(ContentNames::Child::kCarPoint)) c.Fail(path, "/children", "a stage needs a \"CarPoint\"");
  int zombies = 0;
  for (const Zombie* z : root.GetComponentsInChildren<Zombie>())
    if (z->Enabled()) ++zombies;
  // A crowd makes its zombies when the stage is shown: count what its formation area will hold.
  for (const ZombieGroup* group : root.GetComponentsInChildren<ZombieGroup>())
    if (const DrawArea* area = group->GetComponentInChildren<DrawArea>(true))
      zombies += static_cast<int>(ZombieGroup::FormationPoints(*area, area->transform().Position()).size());
  // The upper limit is enabled single zombies plus crowd places: 8 zombies and a crowd area with
  // 12 formation points allow 1 to 20 carriers.
  if (stage->MoneyZombieCount < 1 || stage->MoneyZombieCount > zombies)
    c.Fail(path, "/components/StageMgr/MoneyZombieCount",
           "MoneyZombieCount " + std::to_string(stage->MoneyZombieCount) + " must be 1 to the stage's " +
               std::to_string(zombies) + " zombies");
  if (stage->ZombieClownCount < 0 || stage->ZombieClownCount > stage->MoneyZombieCount)
    c.Fail(path, "/components/StageMgr/ZombieClownCount",
           "ZombieClownCount " + std::to_string(stage->ZombieClownCount) + " must be 0 to MoneyZombieCount");
  // The clowns' part is count times amount, so 3 clowns at 50 need Money of at least 150. With 149
  // the remainder for the other carriers would be negative.
  if (stage->Money < stage->ZombieClownCount * stage->ZombieClownMoney)
    c.Fail(path, "/components/StageMgr/Money", "Money " + std::to_string(stage->Money) + " is less than the clowns' share");
  if (stage->UnlockPropId < 0 || stage->UnlockPropId > Global::kPropCount)
    c.Fail(path, "/components/StageMgr/UnlockPropId", "UnlockPropId must be 0 (none) or a prop id 1 to 4");
}

}  // namespace

void StageChecks::CheckAll(engine::ContentCheckContext& c) {
  if (!engine::Resources::Exists(kGameScene, {".json"})) return;  // content without the game (tool fixtures)
  auto scene = engine::Resources::Load(kGameScene);
  // A scene that fails to load also leaves session null, so both cases end in the failure below.
  const MainManager* session = scene ? scene->Root().GetComponentInChildren<MainManager>(true) : nullptr;
  if (!session) {
    c.Fail(kGameScene, "/children", "the game scene needs a MainManager");
    return;
  }
  // Level folders are numbered from 1. An empty one is reported and the loop moves on to the next
  // level.
  for (int level = 1; level <= session->MaxLevel; ++level) {
    const auto stages = engine::Resources::List(LevelFolder(level), ".json");
    if (stages.empty()) c.Fail(LevelFolder(level), "", "MaxLevel is " + std::to_string(session->MaxLevel) + " but this level has no stage");
    for (const std::string& path : stages)
      if (auto t = engine::Resources::Load(path)) CheckStage(c, path, t->Root());
  }
  // Only the folder directly after MaxLevel is probed: with MaxLevel 20, any stage in folder 21
  // fails.
  if (!engine::Resources::List(LevelFolder(session->MaxLevel + 1), ".json").empty())
    c.Fail(kGameScene, "/children/MainManager/MaxLevel",
           "MaxLevel " + std::to_string(session->MaxLevel) + " leaves out " + LevelFolder(session->MaxLevel + 1));
}
