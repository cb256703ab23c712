// What the autopilot sees of robots: every robot below the active stage, wherever it faces, as a
// round piece of wall reaching as far as its grip sphere does (the shipped robot template on the
// driving tests' flat arena); robots elsewhere in the scene are not the stage's.
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "game/autoplay/StageView.h"
#include "game/catalog/ContentNames.h"
#include "game/enemies/ZombieObstacleController.h"
#include "tests/vehicle/DriveFixture.h"

namespace {

class StageViewRobots : public vehicle_test::DriveTest {
 protected:
  engine::GameObject* Robot(engine::GameObject* parent, const glm::vec3& position, float heading) {
    auto prefab = engine::Resources::Load(ContentNames::Template::kRobot);
    EXPECT_TRUE(prefab);
    engine::GameObject* robot = prefab->Instantiate(scene());
    if (parent) robot->transform().SetParent(&parent->transform(), false);
    robot->transform().SetPositionAndRotation(position, engine::math::Euler(0, heading, 0));
    return robot;
  }
};

TEST_F(StageViewRobots, SeesEachRobotOfTheStageAsARoundWallAsWideAsItsGripReaches) {
  engine::GameObject* stage = scene().CreateObject("Stage");
  Robot(stage, {4, 0, -3}, 0);
  Robot(stage, {-6, 0, 9}, 135);
  Robot(nullptr, {20, 0, 20}, 0);  // not below the stage
  h.RunFrames(1);

  const auto robots = StageView::Robots(*stage);
  ASSERT_EQ(robots.size(), 2u);
  const glm::vec2 expected[] = {{4, -3}, {-6, 9}};
  for (size_t i = 0; i < robots.size(); ++i) {
    EXPECT_EQ(robots[i].a, robots[i].b) << i;
    EXPECT_NEAR(glm::distance(robots[i].a, expected[i]), 0.0f, 1e-3f) << i;
    // The grip 1.8 ahead of the robot, and the grip sphere's radius beyond it.
    EXPECT_NEAR(robots[i].halfWidth, 1.8f + ZombieObstacleController::kGripRadius, 0.05f) << i;
  }
  EXPECT_TRUE(StageView::Robots(*scene().CreateObject("EmptyStage")).empty());
}

}  // namespace
