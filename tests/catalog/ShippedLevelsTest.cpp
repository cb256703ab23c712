// Every shipped level, launched for a player who has just reached it: it builds all of its
// stages side by side, its first stage gathers its crowds and hands out their money, and the run
// goes live with the car on the stage's "CarPoint", with no error logged on the way.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/resources/Resources.h"
#include "game/catalog/ContentNames.h"
#include "game/flow/MainManager.h"
#include "game/session/Global.h"
#include "game/vehicle/InputManager.h"
#include "tests/support/Harness.h"

namespace {

std::unique_ptr<testing_support::Harness> LaunchAtLevel(int level) {
  testing_support::HarnessOptions options;
  options.scene = "Game";
  options.storedInts = {{Global::kGameCount, 1}, {Global::kCurUserLevel, level - 1}};
  auto h = std::make_unique<testing_support::Harness>(options);
  h->RunFrames(2);
  return h;
}

TEST(ShippedLevels, EveryLevelBuildsItsStagesAndGoesLiveOnItsFirstStage) {
  int maxLevel = 0;
  for (int level = 1; level == 1 || level <= maxLevel; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    auto h = LaunchAtLevel(level);
    MainManager& s = *MainManager::Instance();
    maxLevel = s.MaxLevel;
    ASSERT_EQ(s.GameLevel, level);
    const auto stages = engine::Resources::List(ContentNames::kGameSceneFolder + std::to_string(level), ".json");
    ASSERT_EQ(s.GameStages.size(), stages.size());
    ASSERT_TRUE(s.GameScene);
    EXPECT_EQ(s.GameScene->Name(), "Stage" + std::to_string(level) + "_1");
    EXPECT_GE(s.ObjZombies.size(), 40u);
    EXPECT_EQ(s.AllZombieCount, static_cast<int>(s.ObjZombies.size()) + s.ZombieClownCount);

    s.StartGame();
    h->RunFrames(30);
    EXPECT_TRUE(InputManager::Instance() && InputManager::Instance()->CanDrift());
    EXPECT_FALSE(s.IsStopGame);
    ASSERT_TRUE(s.GameCar);
    const glm::vec3 start = s.GameScene->transform().Find(ContentNames::Child::kCarPoint)->Position();
    EXPECT_LT(glm::distance(s.GameCar->transform().Position(), start), 5.0f);  // half a second's drive at most
    EXPECT_EQ(h->Logs().Errors(), std::vector<std::string>{});
  }
}

}  // namespace
