// An ordinary zombie's walking and clips on the headless engine: the shipped zombie template
// with a run that is live (steering on) or not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/CAnimationControl.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "game/enemies/ZombieController.h"
#include "game/vehicle/InputManager.h"
#include "tests/support/Harness.h"

namespace {

using testing_support::Harness;
using testing_support::HarnessOptions;

// The Walking fixture starts from the UISample scene alone and adds its own input and zombies to
// it.
HarnessOptions Empty() {
  HarnessOptions options;
  options.scene = "UISample";
  options.scenes = {"UISample"};
  return options;
}

// The tests accept a whole set of clips where a zombie may play one of several runs or idles.
bool PlaysOneOf(engine::CAnimationControl& anim, std::initializer_list<const char*> clips) {
  for (const char* c : clips)
    if (anim.IsPlaying(c)) return true;
  return false;
}

// Starts each test with the run live: the InputManager's SetCanDrift(true) is what lets walkers
// move, and a test can turn it off again through input.
class Walking : public ::testing::Test {
 protected:
  Walking() : h(Empty()) {
    input = h.Scene().CreateObject("Input")->AddComponent<InputManager>();
    input->SetCanDrift(true);
    h.RunFrames(1);
  }

  // Returns a zombie that has not yet lived through a frame, so the caller can still set its
  // target, isIdle or AnimIdle before the first update sees them.
  ZombieController* Spawn(const glm::vec3& position, float yaw = 0) {
    auto prefab = engine::Resources::Load("Prefabs/Other/Zombies/Anim_JS_jiangshi01_2");
    EXPECT_TRUE(prefab);
    engine::GameObject* z = prefab->Instantiate(h.Scene());
    z->transform().SetPosition(position);
    z->transform().SetRotation(engine::math::Euler(0, yaw, 0));
    return z->GetComponent<ZombieController>();
  }

  // A zombie past its appearance, facing its target.
  ZombieController* Walker(const glm::vec3& position, const glm::vec3& target) {
    // Target and rotation are set before time advances, so the zombie already faces its way when
    // the start delay ends and needs no turn on the spot. The whole scene advances with it,
    // including zombies spawned earlier.
    ZombieController* z = Spawn(position);
    z->target = target;
    z->transform().SetRotation(engine::math::LookRotation(target - position));
    h.AdvanceGameTime(ZombieController::kStartDelay + 0.1);
    return z;
  }

  Harness h;
  // Belongs to the harness's scene; the fixture only points to it.
  InputManager* input = nullptr;
};

TEST_F(Walking, AFreshZombieJumpsForTwoPointSevenSecondsThenTurnsBeforeItRuns) {
  ZombieController* z = Spawn({0, 0.35f, 0}, 0);
  ASSERT_TRUE(z && z->cAnim && z->mRigid);
  EXPECT_TRUE(z->mRigid->IsKinematic());
  z->target = {0, 0.35f, -6};  // right behind it
  h.RunFrames(3);
  EXPECT_TRUE(z->cAnim->IsPlaying("jump1"));
  // Three frames and 2.5 s make 2.55 s, just short of the 2.7 s of the appearance; the next 0.25 s
  // brings the zombie to 2.8 s, just past it.
  h.AdvanceGameTime(2.5);
  EXPECT_FALSE(z->canSumDir);
  EXPECT_EQ(z->transform().Position(), glm::vec3(0, 0.35f, 0)) << "it stands while it appears";
  h.AdvanceGameTime(0.25);
  ASSERT_TRUE(z->canSumDir);
  h.RunFrames(2);
  // With yaw 0 it faces +Z and its target lies towards -Z, so the turn starts at 180 degrees.
  // After these few frames it must still be above the limit, or the zero velocity below would
  // prove nothing about turning.
  EXPECT_GT(engine::math::Angle(z->transform().Forward(), glm::vec3(0, 0, -1)), ZombieController::kTurnOnTheSpot);
  EXPECT_EQ(z->mRigid->Velocity(), glm::vec3(0.0f)) << "facing away, it turns on the spot";
  EXPECT_EQ(z->transform().Position(), glm::vec3(0, 0.35f, 0));
  h.AdvanceGameTime(1.0);
  EXPECT_LT(engine::math::Angle(z->transform().Forward(), glm::vec3(0, 0, -1)), ZombieController::kTurnOnTheSpot);
  EXPECT_LT(z->transform().Position().z, -0.1f) << "then it runs";
  EXPECT_EQ(z->transform().Position().y, 0.35f);
  EXPECT_TRUE(PlaysOneOf(*z->cAnim, {"run2", "run3", "run4"}));
}

TEST_F(Walking, TheSpeedEasesTowardsWalkingOrCatchingUp) {
  struct Case {
    const char* what;
    bool leader;
    float distance;
    bool catchesUp;
  };
  // The limit depends on the role: at distance 2 a leader keeps its walking speed while a follower
  // already catches up.
  const Case cases[] = {
      {"a leader far from its way point", true, 5.0f, true},
      {"a leader near its way point", true, 2.0f, false},
      {"a follower left behind", false, 2.0f, true},
      {"a follower close behind", false, 0.8f, false},
  };
  for (const Case& c : cases) {
    ZombieController* z = Walker({0, 0.35f, 0}, {0, 0.35f, 50});
    z->isTargetZombie = c.leader;
    // The walker may have moved during the last 0.1 s of Walker(), so the true distance can be a
    // little less than the one in the table. A new case should keep clear of the limit by more
    // than that.
    z->target = {0, 0.35f, c.distance};
    z->moveSpeed = 1.0f;
    h.RunFrames(1);
    const float wanted = c.catchesUp ? z->speedOfChase : z->speedOfMove;
    const float dt = 1.0f / 60;
    // One frame closes the fraction dt * kSpeedEase of the gap between the speed and the wanted
    // one. Setting moveSpeed to 1 just before that single frame makes the starting point known.
    EXPECT_NEAR(z->moveSpeed, 1.0f + (wanted - 1.0f) * dt * ZombieController::kSpeedEase, 1e-4f) << c.what;
    const glm::vec3 v = z->mRigid->Velocity();
    // The target lies straight along +Z, so the whole speed shows up in z.
    EXPECT_NEAR(v.z, z->moveSpeed, 1e-4f) << c.what;
    EXPECT_EQ(v.y, 0.0f) << c.what;
    h.Scene().Destroy(&z->gameObject());
    // A frame passes before the next case puts its walker on the same spot, so the two do not meet
    // there.
    h.RunFrames(1);
  }
}

TEST_F(Walking, WithTheRunNotLiveWalkersStopAndIdleWhileDancersKeepDancing) {
  // This one walks on while the dancer's own start delay passes, so its target is far enough away
  // that it is still moving when the run stops.
  ZombieController* walker = Walker({0, 0.35f, 0}, {0, 0.35f, 20});
  ZombieController* dancer = Spawn({3, 0.35f, 0});
  dancer->isIdle = true;
  // idle3 is not among the idles accepted for the walker below, so the clip tells a dancer from a
  // stopped walker.
  dancer->AnimIdle = "idle3";
  h.AdvanceGameTime(ZombieController::kStartDelay + 0.2);
  ASSERT_GT(walker->mRigid->Velocity().z, 0.0f);
  EXPECT_TRUE(dancer->cAnim->IsPlaying("idle3"));
  input->SetCanDrift(false);
  h.RunFrames(3);
  EXPECT_EQ(walker->mRigid->Velocity(), glm::vec3(0.0f));
  EXPECT_EQ(walker->moveSpeed, walker->speedOfIdle);
  EXPECT_TRUE(PlaysOneOf(*walker->cAnim, {"idle4", "idle5", "idle7", "idle8", "idle9"}));
  const glm::vec3 stopped = walker->transform().Position();
  h.AdvanceGameTime(1.0);
  EXPECT_EQ(walker->transform().Position(), stopped);
  EXPECT_TRUE(dancer->cAnim->IsPlaying("idle3"));
  EXPECT_EQ(dancer->mRigid->Velocity(), glm::vec3(0.0f));
}

// The walker keeps its answer about the clip playing between frames: a clip started by anyone
// else, or a once-clip running out, must make it look again.
TEST_F(Walking, AWalkerWhoseRunIsReplacedRunsAgain) {
  const struct {
    const char* what;
    const char* clip;
    double seconds;  // after which the walker is back to a run
  } cases[] = {{"a looping clip played over the run", "idle2", 0.1}, {"a once-clip, after it ends", "jump1", 2.0}};
  for (const auto& c : cases) {
    ZombieController* z = Walker({0, 0.35f, 0}, {0, 0.35f, 50});
    h.RunFrames(3);
    ASSERT_TRUE(PlaysOneOf(*z->cAnim, {"run2", "run3", "run4"})) << c.what;
    // Goes straight to the animation control, so the walker is not told that its run was replaced.
    z->cAnim->PlayAnimation(c.clip);
    // One frame later the other clip must still be playing, which proves that it really replaced
    // the run. The walker then has 0.1 s to get rid of the looping idle2, but 2 s for jump1, which
    // has to run out first.
    h.RunFrames(1);
    ASSERT_TRUE(z->cAnim->IsPlaying(c.clip)) << c.what;
    h.AdvanceGameTime(c.seconds);
    EXPECT_TRUE(PlaysOneOf(*z->cAnim, {"run2", "run3", "run4"})) << c.what;
    h.Scene().Destroy(&z->gameObject());
    h.RunFrames(1);
  }
}

// Around the limit the answer must be the angle's own, to the last bit of the angle.
TEST(TurnsOnTheSpot, AgreesWithTheAngleEverywhereAndMostOfAllAtTheLimit) {
  const glm::vec3 facing = glm::normalize(glm::vec3(0.3f, 0, 1));
  std::vector<float> degrees = {0, 10, 29, 29.9f, 29.99f, 30, 30.01f, 30.1f, 31, 90, 179.9f, 180};
  // Steps of 0.0007 degrees give some 286 angles close around 30, where a rounding difference
  // between the two computations would flip the answer.
  for (float d = 29.9f; d < 30.1f; d += 0.0007f) degrees.push_back(d);
  for (float d : degrees) {
    // The heading is not normalized, so its length must not change the answer.
    for (float length : {0.01f, 1.0f, 2.5f}) {
      const glm::vec3 heading = engine::math::AngleAxis(d, engine::math::kUp) * facing * length;
      // Angle() is the reference, compared with a strict greater-than: an angle exactly at the
      // limit does not count as turning on the spot.
      EXPECT_EQ(ZombieController::TurnsOnTheSpot(facing, heading),
                engine::math::Angle(facing, heading) > ZombieController::kTurnOnTheSpot)
          << d << " degrees, heading " << length << " long";
    }
  }
  EXPECT_FALSE(ZombieController::TurnsOnTheSpot(facing, glm::vec3(0.0f))) << "no heading: no angle";
}

TEST_F(Walking, AZombieAtItsTargetIdles) {
  // A target 0.05 away counts as reached, yet it still gives LookRotation a direction; a zero
  // vector would only give the identity rotation.
  ZombieController* z = Walker({0, 0.35f, 0}, {0, 0.35f, 0.05f});
  h.RunFrames(2);
  EXPECT_EQ(z->mRigid->Velocity(), glm::vec3(0.0f));
  EXPECT_TRUE(PlaysOneOf(*z->cAnim, {"idle4", "idle5", "idle7", "idle8", "idle9"}));
}

TEST_F(Walking, ANewZombieTakesOverTheSettings) {
  ZombieController* z = Spawn({2, 0.35f, 1}, 90);
  z->isIdle = true;
  z->AnimIdle = "idle8";
  z->speedOfMove = 0.7f;
  z->speedOfChase = 1.9f;
  // Differs from the template that Spawn loads, so the copy's object name checked below can only
  // come from this field.
  z->ZombieName = "Anim_JS_jiangshi02_4";
  // No frame runs between this call and the checks, so the settings must already be in place when
  // NewZombie returns.
  engine::GameObject* copy = z->NewZombie();
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->Name(), "Anim_JS_jiangshi02_4");
  EXPECT_EQ(copy->transform().Position(), z->transform().Position());
  const ZombieController* c = copy->GetComponent<ZombieController>();
  ASSERT_TRUE(c);
  EXPECT_TRUE(c->isIdle);
  EXPECT_EQ(c->AnimIdle, "idle8");
  EXPECT_EQ(c->speedOfMove, 0.7f);
  EXPECT_EQ(c->speedOfChase, 1.9f);
  EXPECT_EQ(c->ZombieName, "Anim_JS_jiangshi02_4");
}

}  // namespace
