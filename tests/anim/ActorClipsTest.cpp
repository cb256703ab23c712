// The robot's and the big clown's clips as the game's camera sees them, from high above: the
// robot's swing winds up far to its side and strikes well ahead, where its grip is at the
// moment of the grip check; the throw lifts the grip over the head; the clowns' clips play on
// their templates.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "tests/support/Harness.h"

namespace {

using testing_support::Harness;

constexpr const char* kRobot = "Prefabs/Other/ZombieObstacle/Anim_JS_jiangshi_jixie05";
constexpr const char* kClown = "Prefabs/Other/ClownClick/Anim_JS_jiangshi_xiaocou03";
constexpr const char* kRightForearm = "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 R UpperArm/Bip001 R Forearm";
constexpr const char* kLeftForearm = "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 L UpperArm/Bip001 L Forearm";

testing_support::HarnessOptions Empty() {
  testing_support::HarnessOptions options;
  options.scene = "UISample";
  options.scenes = {"UISample"};
  options.frameSeconds = 1.0 / 64.0;
  return options;
}

class Actor : public ::testing::Test {
 protected:
  Actor() : h(Empty()) { h.RunFrames(1); }
  engine::GameObject* Make(const char* path) {
    const auto prototype = engine::Resources::Load(path);
    EXPECT_TRUE(prototype) << path;
    engine::GameObject* actor = h.Scene().Instantiate(prototype->Root());
    // The robot's own controller would pick its clips; here the test picks them.
    for (const auto& c : actor->Components())
      if (c->Type().Name() == "ZombieObstacleController") c->SetEnabled(false);
    player = actor->GetComponent<engine::ClipPlayer>();
    EXPECT_NE(player, nullptr) << path;
    return actor;
  }
  // A fist (the forearm's end) on the ground plane, in the actor's own frame.
  glm::vec2 Fist(engine::GameObject* actor, const char* forearm) const {
    const glm::vec3 world = actor->transform().Find(forearm)->TransformPoint({0, -0.56f, 0});
    const glm::vec3 local = actor->transform().InverseTransformPoint(world);
    return {local.x, local.z};
  }
  void At(float seconds) {
    while (player->NormalizedTime(player->Current()) * player->Length(player->Current()) < seconds - 1e-4f)
      h.RunFrames(1);
  }

  Harness h;
  engine::ClipPlayer* player = nullptr;
};

TEST_F(Actor, TheRobotsSwingWindsUpToTheSideAndStrikesWhereItsGripIs) {
  engine::GameObject* robot = Make(kRobot);
  const glm::vec2 restFist = Fist(robot, kRightForearm);
  player->Play("attack1");
  h.RunFrames(1);
  At(0.55f);
  const glm::vec2 woundUp = Fist(robot, kRightForearm);
  EXPECT_GT(woundUp.x, restFist.x + 0.5f) << "the right fist swings out to the side";
  EXPECT_LT(woundUp.y, 0.3f) << "and back, level with the body";
  At(0.8f);
  const glm::vec2 right = Fist(robot, kRightForearm), left = Fist(robot, kLeftForearm);
  EXPECT_GT(glm::distance(woundUp, right), 1.8f) << "a sweep that reads from above";
  const glm::vec3 grip = robot->transform().Find("Bip001/car")->LocalPosition();
  for (const glm::vec2& fist : {right, left}) {
    EXPECT_GT(fist.y, 1.3f) << "both fists reach well ahead at the grip check";
    EXPECT_LT(glm::distance(fist, glm::vec2(grip.x, grip.z)), 1.0f) << "inside the grip sphere";
  }
  EXPECT_TRUE(h.Logs().Errors().empty());
}

TEST_F(Actor, TheRobotsThrowLiftsTheGripOverItsHead) {
  engine::GameObject* robot = Make(kRobot);
  engine::Transform* grip = robot->transform().Find("Bip001/car");
  const float rest = grip->LocalPosition().y;
  player->Play("jump1");
  player->PlayQueued("attack2");
  float highest = rest;
  for (int i = 0; i < 64 * 3; ++i) {
    h.RunFrames(1);
    if (player->IsPlaying("attack2")) highest = std::max(highest, grip->LocalPosition().y);
  }
  EXPECT_GT(highest, 2.5f) << "above the robot's head";
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_NEAR(grip->LocalPosition().y, rest, 1e-3f) << "the throw ends with the grip back in front";
}

TEST_F(Actor, TheBigClownTakesItsHitsAndFalls) {
  engine::GameObject* clown = Make(kClown);
  for (const char* hit : {"hit1", "hit2", "hit3"}) {
    player->Stop();
    player->Play(hit);
    player->PlayQueued("idle1");
    h.RunFrames(8);
    EXPECT_TRUE(player->IsPlaying(hit)) << hit;
    EXPECT_EQ(player->Current(), hit);
    h.RunFrames(32);
    EXPECT_EQ(player->Current(), "idle1") << "back to idle after " << hit;
  }
  player->Play("death1");
  h.RunFrames(64 * 2);
  const glm::vec3 up = clown->transform().Find("Bip001")->Up();
  EXPECT_LT(up.y, 0.2f) << "the clown lies on its back";
  EXPECT_TRUE(h.Logs().Errors().empty());
}

}  // namespace
