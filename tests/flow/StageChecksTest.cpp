// The validator's check of the shipped levels, on a small set of levels with one fault of each
// kind, and on the real content.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/resources/ContentValidator.h"
#include "engine/resources/Resources.h"
#include "game/flow/StageChecks.h"

namespace {

// Runs the level validator over a chosen set of content roots and compares everything it reports
// as plain strings. A test sets the resource roots before calling LevelErrors, which checks
// whatever they point at and flattens each error to file, pointer and message. The lists are
// compared whole, so the order of the reports matters as much as their text. LevelErrors then
// empties the resource cache and the resource error list, so that levels read from one root and
// errors raised on the way do not carry over to the next test.
std::vector<std::string> LevelErrors() {
  std::vector<std::string> out;
  engine::ContentCheckContext c;
  StageChecks::CheckAll(c);
  for (const auto& e : c.Errors()) out.push_back(e.file + " " + e.pointer + ": " + e.message);
  engine::Resources::ClearCache();
  engine::Resources::ClearErrors();
  return out;
}

TEST(StageChecks, EachFaultOfALevelIsReportedWithItsStage) {
  engine::Resources::SetRoots({std::filesystem::path(__FILE__).parent_path() / "fixtures/levels"});
  EXPECT_EQ(LevelErrors(), (std::vector<std::string>{
                               "Prefabs/GameScene/1/2 /children: a stage needs a \"CarPoint\"",
                               "Prefabs/GameScene/1/2 /components/StageMgr/MoneyZombieCount: MoneyZombieCount 3 must be 1 "
                               "to the stage's 1 zombies",
                               "Prefabs/GameScene/1/2 /components/StageMgr/ZombieClownCount: ZombieClownCount 4 must be 0 "
                               "to MoneyZombieCount",
                               "Prefabs/GameScene/1/2 /components/StageMgr/Money: Money 10 is less than the clowns' share",
                               "Prefabs/GameScene/1/2 /components/StageMgr/UnlockPropId: UnlockPropId must be 0 (none) or "
                               "a prop id 1 to 4",
                               "Prefabs/GameScene/1/3 /components: a stage needs a StageMgr with its tuning",
                               "Prefabs/GameScene/2 : MaxLevel is 2 but this level has no stage",
                               "Scenes/Game /children/MainManager/MaxLevel: MaxLevel 2 leaves out Prefabs/GameScene/3",
                           }));
}

TEST(StageChecks, TheShippedLevelsPass) {
  engine::Resources::SetRoots({DD_CONTENT_DIR, DD_GENERATED_CONTENT_DIR});
  // Comparing with an empty list, instead of only testing for emptiness, makes a failure print the
  // offending files and messages.
  EXPECT_EQ(LevelErrors(), std::vector<std::string>{});
}

}  // namespace
