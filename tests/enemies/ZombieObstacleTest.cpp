// Obstacle robots on the driving tests' flat arena: the shipped robot template against a small
// stand-in car (a kinematic ball with the car's tag, layer and "Chasis" child) that the test moves
// by hand. The session controller sits on an inactive object so that it builds no level; the
// robots read and call it as they would in a run.
#include <string>
#include <vector>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Layers.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/catalog/ContentNames.h"
#include "game/enemies/ZombieObstacle.h"
#include "game/enemies/ZombieObstacleController.h"
#include "game/enemies/ZombieObstacleGroup.h"
#include "game/flow/MainManager.h"
#include "game/flow/SessionLinks.h"
#include "game/services/haptics/VibrateHD.h"
#include "game/services/haptics/Vibrator.h"
#include "game/vehicle/InputManager.h"
#include "tests/vehicle/DriveFixture.h"

namespace {

using Robot = ZombieObstacleController;

class Robots : public vehicle_test::DriveTest {
 protected:
  void SetUp() override {
    // The pulse log and the spacing state outlive a single test, so both are cleared here. Real
    // time then moves on by twice the spacing, so that the first pulse of a test is not held back
    // as too close to an earlier one.
    VibrateHD::Reset();
    Vibrator::Service().ClearPulses();
    h.AdvanceRealTime(VibrateHD::kSpacingSeconds * 2);
    engine::GameObject* holder = scene().CreateObject("MainManager");
    // Deactivated before the controller is added; in the other order the component would start out
    // on an active object.
    holder->SetActive(false);
    session = holder->AddComponent<MainManager>();
    // About 42 units from the origin, which leaves robots spawned there undisturbed until the test
    // moves the car.
    car = MakeCar({30, 0.5f, 30});
    session->GameCar = car;
    // The robots act only while this is true; the test of a run that is not live switches it off.
    InputManager::Instance()->SetCanDrift(true);
  }

  // A ball of radius 0.5 standing in for the car's body.
  engine::GameObject* MakeCar(const glm::vec3& position) {
    engine::GameObject* c = scene().CreateObject("Car");
    c->SetTag("Car");
    c->SetLayer(engine::Layers::NameToLayer(Robot::kCarLayer));
    c->transform().SetPosition(position);
    c->AddComponent<engine::SphereCollider>();
    // Kinematic, so gravity and contacts do not move it and it stays exactly where PlaceCar puts
    // it.
    c->AddComponent<engine::Rigidbody>()->SetKinematic(true);
    // Attached without keeping its world position, so it sits at the car's own origin. The wreck
    // tests look for the flames under this child.
    scene().CreateObject("Chasis")->transform().SetParent(&c->transform(), false);
    return c;
  }

  // A robot at `position` facing `heading` degrees (clockwise from +z), past its appearance,
  // with its own position as its target so that it stands unless a car draws it.
  Robot* Spawn(const glm::vec3& position, float heading = 0) {
    auto prefab = engine::Resources::Load(ContentNames::Template::kRobot);
    EXPECT_TRUE(prefab);
    engine::GameObject* robot = prefab->Instantiate(scene());
    robot->transform().SetPositionAndRotation(position, engine::math::Euler(0, heading, 0));
    Robot* r = robot->GetComponent<Robot>();
    r->target = position;
    // The small extra carries the clock just past the end of the appearance; a robot that is still
    // appearing neither turns nor swings.
    h.AdvanceGameTime(Robot::kAppearSeconds + 0.05);
    EXPECT_TRUE(r->canSumDir);
    return r;
  }

  void PlaceCar(const glm::vec3& position) { car->transform().SetPosition(position); }
  // Ends a table case: its robot goes, and a lost run is live again at full speed.
  void NextCase(Robot* r) {
    // The old robot must be gone before the next case spawns one at the same place, hence the
    // frame run at the end. The car is parked first so that this frame cannot bring on another
    // wreck.
    scene().Destroy(&r->gameObject());
    PlaceCar({30, 0.5f, 30});
    session->IsStopGame = false;
    engine::Time::SetTimeScale(1);
    InputManager::Instance()->SetCanDrift(true);
    h.RunFrames(1);
  }
  bool Swinging(const Robot* r) const { return r->mAnim->IsPlaying(Robot::kAttackClip); }
  // The angle in degrees between the robot's heading and the point, measured flat. For a robot at
  // the origin facing +z, a car at (5, 1, 0) gives 90: its height is dropped before the angle is
  // taken. The point must not lie straight above or below the robot, since no direction would be
  // left.
  static float FacingAway(const Robot* r, const glm::vec3& point) {
    glm::vec3 to = point - r->transform().Position();
    to.y = 0;
    return engine::math::Angle(r->transform().Forward(), to);
  }
  size_t Pulses() const { return Vibrator::Service().Pulses().size(); }
  // Walks whole trees rather than the roots alone, because the flames hang below the car.
  std::vector<engine::GameObject*> Flames() {
    std::vector<engine::GameObject*> out;
    for (const auto& root : scene().Roots())
      root->ForEachInTree([&](engine::GameObject& o) {
        if (o.Name() == ContentNames::Effect::kCarFire) out.push_back(&o);
      });
    return out;
  }
  bool AttackSoundPlaying() { return PlayingSounds().count(ContentNames::Sound::kObstacleAttack) > 0; }

  MainManager* session = nullptr;
  engine::GameObject* car = nullptr;
};

TEST_F(Robots, AppearForTwoAndAHalfSecondsThenWakeWithARingAtTheirFeet) {
  auto prefab = engine::Resources::Load(ContentNames::Template::kRobot);
  ASSERT_TRUE(prefab);
  engine::GameObject* robot = prefab->Instantiate(scene());
  Robot* r = robot->GetComponent<Robot>();
  ASSERT_TRUE(r && r->mController && r->mAnim && robot->GetComponent<ZombieObstacle>());
  h.RunFrames(2);
  EXPECT_TRUE(r->mAnim->IsPlaying(Robot::kAppearClip));
  EXPECT_FALSE(r->mController->Enabled());
  EXPECT_NE(r->carPos.Get(), nullptr) << "the grip child";
  // The clock stands just after 2.4 s here and just after 2.55 s at the second check, so the two
  // bracket the 2.5 s appearance.
  h.AdvanceGameTime(2.4);
  EXPECT_FALSE(r->canSumDir);
  h.AdvanceGameTime(0.15);
  EXPECT_TRUE(r->canSumDir);
  EXPECT_TRUE(r->mController->Enabled());
  EXPECT_NE(robot->transform().Find(ContentNames::Effect::kRobotRing), nullptr);
}

// The reach is measured flat: the car sits a unit above the robot's feet in every case.
TEST_F(Robots, TheFlatDistanceToTheCarDecidesBetweenPatrolFacingAndSwinging) {
  struct Case {
    const char* what;
    float distance;
    bool faces, swings;
  };
  // The middle row pins both comparisons: at exactly the reach the robot still turns to the car,
  // but the swing needs a strictly smaller distance.
  const Case cases[] = {
      {"nearer than the reach", 5.0f, true, true},
      {"exactly at the reach", Robot::kReach, true, false},
      {"just beyond the reach", Robot::kReach + 0.05f, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Robot* r = Spawn({0, 0, 0}, 0);
    r->target = {0, 0, -20};  // a way point behind it: patrolling turns it round
    // The unit of height would spoil the exact case if distance were taken in three dimensions: at
    // 5 along the ground the full distance is about 5.1.
    const glm::vec3 carAt(c.distance, 1, 0);
    PlaceCar(carAt);
    h.AdvanceGameTime(1.0);
    // From the robot the car lies along +x and the way point along -z, 90 degrees apart, so it can
    // face only one of them closely.
    EXPECT_EQ(FacingAway(r, carAt) < Robot::kTurnOnTheSpot, c.faces);
    EXPECT_EQ(FacingAway(r, r->target) < Robot::kTurnOnTheSpot, !c.faces);
    EXPECT_EQ(Swinging(r), c.swings);
    NextCase(r);
  }
  // The grip touches the ball no further than 1.8 + 2 + 0.5 = 4.3 ahead, so even the nearest car,
  // at 5, is swung at without being held.
  EXPECT_EQ(Pulses(), 0u) << "no car was in a grip";
}

TEST_F(Robots, ACarBehindIsTurnedToBeforeTheSwing) {
  Robot* r = Spawn({0, 0, 0}, 0);
  const glm::vec3 carAt(0, 0.5f, -4);
  PlaceCar(carAt);
  h.RunFrames(1);
  EXPECT_FALSE(Swinging(r));
  EXPECT_EQ(r->transform().Position(), glm::vec3(0)) << "it turns on the spot";
  // Holds the angle seen before the latest frame. When the loop ends on a swing, it is the angle
  // from which that swing was allowed, which is why it is compared with kTurnOnTheSpot afterwards.
  float lastAngle = 180;
  while (!Swinging(r) && lastAngle > 1) {
    EXPECT_LT(FacingAway(r, carAt), lastAngle);
    lastAngle = FacingAway(r, carAt);
    h.RunFrames(1);
  }
  EXPECT_TRUE(Swinging(r));
  EXPECT_LE(lastAngle, Robot::kTurnOnTheSpot);
}

// The grip is 1.8 ahead of a robot facing +z; the sphere of radius 2 round it reaches the ball at
// 3 ahead and not at 5.
TEST_F(Robots, TheGripWrecksACarStillInItAfterPointEightSeconds) {
  struct Case {
    const char* what;
    bool leaves;
  };
  // The survivor first: the wreck's flames and sound outlast a case.
  const Case cases[] = {{"leaves the grip in time", true}, {"stays in the grip", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Robot* r = Spawn({0, 0, 0}, 0);
    PlaceCar({0, 0.5f, 3});
    h.RunFrames(1);
    ASSERT_TRUE(Swinging(r));
    // The checks fall at about 0.6 s and 0.9 s, either side of the 0.8 s at which the swing lands.
    // Moving the car in between shows that its place at the landing counts, not its place when the
    // swing began.
    h.AdvanceGameTime(0.6);
    EXPECT_FALSE(session->IsStopGame) << "not before the swing lands";
    EXPECT_EQ(r->mAnim->Weight(Robot::kAttackClip), 1.0f) << "standing idle does not cut the swing";
    if (c.leaves) PlaceCar({0, 0.5f, 5});
    h.AdvanceGameTime(0.3);
    EXPECT_EQ(session->IsStopGame, !c.leaves);
    EXPECT_EQ(Pulses(), c.leaves ? 0u : 1u);
    EXPECT_EQ(AttackSoundPlaying(), !c.leaves);
    const auto flames = Flames();
    // Fatal on a wrong count, since flames[0] is read below.
    ASSERT_EQ(flames.size(), c.leaves ? 0u : 1u);
    if (!c.leaves) {
      EXPECT_EQ(flames[0]->transform().Parent(), car->transform().Find("Chasis"));
    }
    NextCase(r);
  }
}

TEST_F(Robots, DrivingIntoARobotWrecksAtOnceWithFlamesAtTheFrontAndNoAttackSound) {
  Robot* r = Spawn({0, 0, 0}, 90);  // side on: the car is never in its grip
  PlaceCar({0, 0.5f, -3});
  r->transform().SetRotation(engine::math::Euler(0, 90, 0));
  // At 0.1 a frame the car covers at most 6 units, from -3 to 3, so the loop ends even if no
  // contact is noticed.
  for (int i = 0; i < 60 && !session->IsStopGame; ++i) {
    car->transform().SetPosition(car->transform().Position() + glm::vec3(0, 0, 0.1f));
    h.RunFrames(1);
  }
  ASSERT_TRUE(session->IsStopGame);
  EXPECT_LT(car->transform().Position().z, -0.5f) << "at the trigger's edge, before the grip could land";
  EXPECT_EQ(Pulses(), 1u);
  EXPECT_EQ(Vibrator::Service().Pulses().back().milliseconds, 100);
  // The missing attack sound tells this wreck from one made by the grip, which does play it.
  EXPECT_FALSE(AttackSoundPlaying());
  const auto flames = Flames();
  ASSERT_EQ(flames.size(), 1u);
  EXPECT_EQ(flames[0]->transform().Parent(), car->transform().Find("Chasis"));
}

TEST_F(Robots, OnceTheRunHasStoppedNeitherGripNorContactWrecks) {
  Spawn({0, 0, 0}, 0);
  session->IsStopGame = true;
  PlaceCar({0, 0.5f, 3});  // in the grip
  // Well beyond the 0.8 s a swing takes to land, so a grip that ignored the stopped run would show
  // here.
  h.AdvanceGameTime(1.5);
  PlaceCar({0, 0.5f, 0});  // and in the body
  h.AdvanceGameTime(1.5);
  EXPECT_EQ(Pulses(), 0u);
  EXPECT_TRUE(Flames().empty());
  EXPECT_FALSE(AttackSoundPlaying());
}

TEST_F(Robots, WithTheRunNotLiveTheyStandIdleAndCannotWreck) {
  Robot* r = Spawn({0, 0, 0}, 0);
  // A way point ahead as well as a car in the grip: the robot has reasons both to walk and to
  // swing, and must do neither.
  r->target = {0, 0, 10};
  InputManager::Instance()->SetCanDrift(false);
  PlaceCar({0, 0.5f, 3});
  h.AdvanceGameTime(2.0);
  EXPECT_TRUE(r->mAnim->IsPlaying(Robot::kIdleClip));
  EXPECT_FALSE(Swinging(r));
  EXPECT_NEAR(r->transform().Position().z, 0, 1e-3f);
  EXPECT_FALSE(session->IsStopGame);
  EXPECT_EQ(Pulses(), 0u);
}

TEST_F(Robots, OneLossIsReportedOnceThoughTwoRobotsHoldTheCar) {
  Spawn({-1, 0, 0}, 0);
  Spawn({1, 0, 0}, 0);
  // The grips are centred at (-1, 1.8) and (1, 1.8) on the ground, each about 1.2 from the car and
  // so well within the radius of 2. Whichever lands first stops the run, and a stopped run allows
  // no second wreck.
  PlaceCar({0, 0.5f, 2.5f});  // in both grips
  h.AdvanceGameTime(1.0);
  EXPECT_TRUE(session->IsStopGame);
  EXPECT_EQ(Pulses(), 1u);
  EXPECT_EQ(Flames().size(), 1u);
}

TEST_F(Robots, TheGroupsLeaderIsTheRobotStrictlyNearestTheWayPointAndTheOthersFollowIt) {
  engine::GameObject* group = scene().CreateObject("Group");
  auto* g = group->AddComponent<ZombieObstacleGroup>();
  Robot* first = Spawn({0, 0, 0});
  Robot* second = Spawn({4, 0, 0});
  // The robots join the group only after both have spawned, because Spawn advances the clock and
  // the group could otherwise direct them meanwhile. From here on no frame runs, so UpdateCheck
  // alone changes the targets.
  first->transform().SetParent(&group->transform());
  second->transform().SetParent(&group->transform());
  g->targetList = {{2, 0, 5}, {20, 0, 20}};
  // The point (2, 0, 5) is about 5.39 from both (0, 0, 0) and (4, 0, 0), an exact tie.
  g->target = g->targetList[0];
  g->UpdateCheck();
  EXPECT_EQ(g->targetZombie.Get(), first) << "equally near: the first keeps the lead";
  EXPECT_EQ(first->target, g->target);
  EXPECT_EQ(second->target, first->transform().Position());

  // Half a unit from the way point, so one call both hands over the lead and moves the group on to
  // the next point.
  second->transform().SetPosition({2, 0, 4.5f});  // strictly nearer, and within reach of the point
  g->UpdateCheck();
  EXPECT_EQ(g->targetZombie.Get(), second);
  EXPECT_TRUE(first->isTargetZombie) << "a former leader keeps its mark";
  EXPECT_EQ(g->targetIndex, 1);
  EXPECT_EQ(second->target, g->targetList[1]);
  EXPECT_EQ(first->target, second->transform().Position());

  second->transform().SetPosition({20, 0, 20});
  g->UpdateCheck();
  EXPECT_EQ(g->targetIndex, 0) << "after the last way point, the first";
}

TEST_F(Robots, AContinuedRunPutsTheStagesRobotsBackWhereTheyStarted) {
  engine::GameObject* stage = scene().CreateObject("Stage");
  auto prefab = engine::Resources::Load(ContentNames::Template::kRobot);
  stage->transform().SetPosition({10, 0, 0});
  engine::GameObject* robot = prefab->Instantiate({13, 0, 4}, glm::quat(1, 0, 0, 0), &stage->transform());
  // The robot was created at world (13, 0, 4) under a stage at (10, 0, 0), which is (3, 0, 4)
  // locally. This displaces it, so the expected value can only come from restoring the start.
  robot->transform().SetLocalPosition({9, 0, 9});
  SessionLinks::UpdateRobotOrigins(stage);
  EXPECT_EQ(robot->transform().LocalPosition(), glm::vec3(3, 0, 4));
}

TEST_F(Robots, TheThrowerIsSceneryThatJumpsThenThrows) {
  auto prefab = engine::Resources::Load(ContentNames::Template::kRobot);
  engine::GameObject* robot = prefab->Instantiate(scene());
  SessionLinks::MakeRobotScenery(*robot);
  SessionLinks::PlayRobotThrow(*robot);
  // One frame lets the component removals take effect and the first clip begin before either is
  // checked.
  h.RunFrames(1);
  EXPECT_TRUE(robot->GetComponents<engine::Collider>().empty());
  EXPECT_EQ(robot->GetComponent<ZombieObstacle>(), nullptr);
  EXPECT_EQ(robot->GetComponent<Robot>(), nullptr);
  auto* clips = robot->GetComponent<engine::ClipPlayer>();
  ASSERT_NE(clips, nullptr);
  EXPECT_TRUE(clips->IsPlaying(SessionLinks::kThrowJumpClip));
  // Long enough for the jump to finish and hand over to the throw.
  h.AdvanceGameTime(5.0);
  EXPECT_EQ(clips->Current(), SessionLinks::kThrowClip) << "the throw follows the jump";
}

}  // namespace
