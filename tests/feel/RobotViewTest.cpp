// An obstacle robot of a level-4 stage as the player sees it, rendered offscreen at the phone
// size the game is shown at: the robot standing in the car's way with its ring lit, then its
// swing at the car, wound up and striking. The robot must be on the screen, in front of the
// car, and swing at a car within its reach. With DD_FEEL_SHOTS set to a folder, the
// frames are written there as robot-<moment>-<w>x<h>.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/enemies/ZombieObstacleController.h"
#include "game/flow/MainManager.h"
#include "game/session/Global.h"
#include "tests/support/OffscreenApp.h"

namespace {

constexpr int kFramesPerSecond = 60;  // the offscreen clock's fixed frame
constexpr float kAhead = 5;  // units in front of the parked car, inside the 6-unit reach

void Shoot(testing_support::OffscreenApp& app, const std::string& moment, glm::ivec2 size) {
  const engine::Image frame = app.RenderFrame();
  if (const char* dir = std::getenv("DD_FEEL_SHOTS"))
    frame.WritePng(std::string(dir) + "/robot-" + moment + "-" + std::to_string(size.x) + "x" + std::to_string(size.y) +
                   ".png");
}

TEST(RobotView, ARobotOfALevelFourStageStandsOnScreenAndSwingsAtTheCarThatComesNear) {
  const glm::ivec2 size{540, 960};
  testing_support::OffscreenApp app("Game", size);
  ASSERT_TRUE(app.Started());
  app.App().GetPrefs().SetInt(Global::kGameCount, 1);
  app.App().GetPrefs().SetInt(Global::kCurUserLevel, 3);  // level 4, the first with robots
  ASSERT_TRUE(app.App().GetEngine().LoadSceneNow("Game"));
  app.RunFrames(30);
  MainManager* session = MainManager::Instance();
  ASSERT_NE(session, nullptr);
  const glm::vec2 middle(size.x * 0.5f, size.y * 0.5f);
  engine::Input::PointerDown(middle);
  app.RunFrames(2);
  engine::Input::PointerUp(middle);
  app.RunFrames(3 * kFramesPerSecond);  // past the robots' 2.5 s appearance: rings lit, patrolling
  ASSERT_TRUE(session->GameScene && session->GameCar);
  const auto robots = session->GameScene->GetComponentsInChildren<ZombieObstacleController>();
  ASSERT_FALSE(robots.empty()) << "level 4's first stage has a robot patrol";
  ZombieObstacleController* robot = robots.front();
  auto* clips = robot->gameObject().GetComponent<engine::ClipPlayer>();
  ASSERT_NE(clips, nullptr);

  // The robot is put in the way of the car (parked until the first steering touch), as its patrol
  // would bring it there.
  const engine::Transform& car = session->GameCar->transform();
  glm::vec3 ahead = car.Forward();
  ahead.y = 0;
  ahead = glm::normalize(ahead);
  const glm::vec3 at = car.Position() + ahead * kAhead;
  robot->transform().SetPosition({at.x, robot->transform().Position().y, at.z});
  app.RunFrames(2);
  Shoot(app, "in-the-way", size);
  const glm::vec3 onScreen = engine::Camera::Main()->WorldToScreenPoint(robot->transform().Position());
  EXPECT_GT(onScreen.x, 0);
  EXPECT_LT(onScreen.x, size.x);
  EXPECT_GT(onScreen.y, 0);
  EXPECT_LT(onScreen.y, size.y);

  // The car stands inside its reach: the swing comes, wound up, then the strike.
  int frames = 0;
  while (!clips->IsPlaying("attack1") && frames < 3 * kFramesPerSecond) {
    app.RunFrames(1);
    ++frames;
  }
  ASSERT_TRUE(clips->IsPlaying("attack1")) << "a car within 6 units is swung at";
  app.RunFrames(static_cast<int>(0.5f * kFramesPerSecond));
  Shoot(app, "wind-up", size);
  app.RunFrames(static_cast<int>(0.3f * kFramesPerSecond));
  Shoot(app, "strike", size);
}

}  // namespace
