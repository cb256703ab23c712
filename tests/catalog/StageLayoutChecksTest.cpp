// The stage layout checks on a 16 x 16 arena with one island piece: a stage with everything where
// it may be passes, each misplaced thing fails with one error naming it and where it stands, and
// the shipped levels and bonus arenas pass.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/ContentValidator.h"
#include "engine/resources/Resources.h"
#include "game/flow/StageLayoutChecks.h"

namespace {

using engine::Resources;

std::vector<std::string> Errors(const std::string& stage) {
  engine::ContentCheckContext c;
  const auto t = Resources::Load("Prefabs/Stages/" + stage);
  EXPECT_TRUE(t) << stage;
  if (t) StageLayoutChecks::Check(stage, t->Root(), c);
  std::vector<std::string> out;
  for (const auto& e : c.Errors()) out.push_back(e.pointer + ": " + e.message);
  return out;
}

class StageLayoutChecksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Resources::SetRoots({std::string(DD_TEST_FIXTURES_DIR) + "/stages", DD_CONTENT_DIR, DD_GENERATED_CONTENT_DIR});
  }
  void TearDown() override {
    Resources::SetRoots({});
    Resources::ClearCache();
    Resources::ClearErrors();
  }
};

TEST_F(StageLayoutChecksTest, EachMisplacedThingFailsOnceWithWhereItStands) {
  struct Case {
    const char* stage;
    std::vector<std::string> errors;
  };
  const Case cases[] = {
      {"Good", {}},
      {"PathThroughWall",
       {"/children: the way path of \"Walkers\" runs through the wall at (0.0, 4.0) near (-1.7, 4.5)"}},
      {"ZombieOutside", {"/children: a zombie of \"Dancers\" at (-10.5, -2.5) stands outside the arena"}},
      {"ZombieInWall", {"/children: a zombie of \"Dancers\" at (-1.5, 4.2) stands inside the wall at (0.0, 4.0)"}},
      {"RobotInWall",
       {"/children: the robot \"Anim_JS_jiangshi_jixie05\" at (7.5, -5.0) stands inside the wall at (8.0, -6.0)"}},
      {"CarFacingWall", {"/children/CarPoint: the car starts 2.7 units from the wall ahead; a turn needs 8.0"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Errors(c.stage), c.errors) << c.stage;
}

TEST_F(StageLayoutChecksTest, ShippedStagesAndBonusArenasPass) {
  Resources::SetRoots({DD_CONTENT_DIR, DD_GENERATED_CONTENT_DIR});
  engine::ContentCheckContext c;
  StageLayoutChecks::CheckAll(c);
  for (const auto& e : c.Errors()) ADD_FAILURE() << e.Describe();
  EXPECT_FALSE(Resources::List("Prefabs/GameBonus", ".json").empty());
}

}  // namespace
