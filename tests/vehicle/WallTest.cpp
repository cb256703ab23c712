// A stage wall wrecking the fixture car. The session controller sits on an inactive object so
// that it builds no level: the wall reads and calls it as it would in a run.
#include <set>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/catalog/ContentNames.h"
#include "game/flow/MainManager.h"
#include "game/services/haptics/VibrateHD.h"
#include "game/services/haptics/Vibrator.h"
#include "game/vehicle/Wall.h"
#include "tests/vehicle/DriveFixture.h"

namespace {

using vehicle_test::DriveTest;

constexpr const char* kWheels[] = {"Base/WheelRL", "Base/WheelRR", "Base/WheelFL", "Base/WheelFR"};

class WallCrash : public DriveTest {
 protected:
  void SetUp() override {
    // The pulse records are reached through static calls, so they would carry over from one test
    // or case to the next.
    VibrateHD::Reset();
    Vibrator::Service().ClearPulses();
    h.AdvanceRealTime(VibrateHD::kSpacingSeconds * 2);  // pulses are spaced from the clock's start too
    engine::GameObject* holder = scene().CreateObject("MainManager");
    holder->SetActive(false);
    session = holder->AddComponent<MainManager>();
    car = SpawnCar();
    ASSERT_NE(car, nullptr);
    session->GameCar = &car->gameObject();
    session->mCarEngine = car;
    // The session has to be the current instance even though its object is inactive.
    ASSERT_EQ(MainManager::Instance(), session);
  }
  void TearDown() override {
    // Fires are destroyed on their own because one lit by a wheel sits at the top of the scene and
    // would not go with the car.
    for (engine::GameObject* o : Fires()) scene().Destroy(o);
    for (engine::GameObject* o : walls) scene().Destroy(o);
    walls.clear();
    // GoogleTest calls TearDown even after a failed assertion in SetUp, so the car may be null
    // here.
    if (car) scene().Destroy(&car->gameObject());
    if (session) scene().Destroy(&session->gameObject());
    // Lets the destruction finish, so that a SetUp called right after this starts without the old
    // objects.
    h.RunFrames(1);
  }
  // A trigger box with a Wall, seen by the physics from the next step on.
  engine::GameObject* AddWall(const glm::vec3& center, const glm::vec3& size) {
    engine::GameObject* wall = scene().CreateObject("Wall");
    wall->transform().SetPosition(center);
    auto* box = wall->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetTrigger(true);
    wall->AddComponent<Wall>();
    walls.push_back(wall);
    return wall;
  }
  size_t Pulses() const { return Vibrator::Service().Pulses().size(); }
  bool Wrecked() const {
    // A wreck moves the physics from the root to the pieces: the root has lost its body and the
    // chassis has gained one. Right after ExplodeCar this is still false, as the root's body is
    // only disabled until the frame ends.
    return !car->GetComponent<engine::Rigidbody>() && Find(car, "Base/Chasis")->gameObject().GetComponent<engine::Rigidbody>();
  }
  // The fire effect objects in the scene (wherever they are).
  std::vector<engine::GameObject*> Fires() {
    std::vector<engine::GameObject*> out;
    // Walks the whole tree under each root, since a fire may hang under the chassis or stand at
    // the top level.
    for (const auto& root : scene().Roots())
      root->ForEachInTree([&](engine::GameObject& o) {
        if (o.Name() == ContentNames::Effect::kCarFire) out.push_back(&o);
      });
    return out;
  }
  bool CrashSoundPlaying() {
    const auto playing = PlayingSounds();
    // Any one of the crash sounds counts, so the tests do not depend on which one was played.
    for (const char* name : ContentNames::Sound::kCarCrash)
      if (playing.count(name)) return true;
    return false;
  }

  MainManager* session = nullptr;
  CarEngine* car = nullptr;
  std::vector<engine::GameObject*> walls;
};

TEST_F(WallCrash, TheBodyOrAWheelAloneWrecksTheCarOnceWithFireOnTheChassisOnlyForTheBody) {
  struct Case {
    const char* name;
    glm::vec3 center, size;
    bool fireOnChassis;
  };
  // The body wall spans x -2..2 and z -0.2..0.2, a thin strip across the car's middle. The wheel
  // wall spans x 0.5..1.5 and z -2..2 with its top at y 0.1, so it runs along the right side below
  // the body.
  const Case cases[] = {
      // Across the whole car.
      {"body", {0, 0.3f, 0}, {4, 1, 0.4f}, true},
      // Beside the body, low: only the right wheels' spheres reach into it.
      {"wheel alone", {1.0f, -0.2f, 0}, {1, 0.6f, 4}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // GoogleTest has already called SetUp once, so each case first clears that car and then starts
    // with a new one. The last case is cleaned up by the usual TearDown.
    TearDown();
    SetUp();
    AddWall(c.center, c.size);
    h.RunFrames(2);
    EXPECT_TRUE(Wrecked());
    EXPECT_TRUE(session->IsStopGame);
    ASSERT_EQ(Pulses(), 1u) << "one strong pulse";
    EXPECT_EQ(Vibrator::Service().Pulses().back().milliseconds, 100);
    EXPECT_TRUE(CrashSoundPlaying());
    const auto fires = Fires();
    ASSERT_EQ(fires.size(), 1u);
    engine::Transform* chasis = Find(car, "Base/Chasis");
    EXPECT_EQ(fires[0]->transform().Parent() == chasis, c.fireOnChassis);
    if (!c.fireOnChassis) {
      EXPECT_EQ(fires[0]->transform().Parent(), nullptr);
    }

    // More contacts after the loss (a second wall, pieces rolling on) never wreck again.
    h.AdvanceRealTime(0.3);
    // Spans x and z from -3 to 3 around the wreck, so pieces near the start touch it.
    AddWall({0, 0.3f, 0}, {6, 2, 6});
    h.RunFrames(3);
    EXPECT_EQ(Pulses(), 1u);
    EXPECT_EQ(Fires().size(), 1u);
  }
}

TEST_F(WallCrash, TheWreckGivesTheChassisABoxAndEveryPieceABodyThatFliesAndFallsUnderPhysics) {
  const glm::vec3 chassisStart = Find(car, "Base/Chasis")->Position();
  car->ExplodeCar();
  // Two stages: the body is disabled at once, but GetComponent still finds it until the frame has
  // run, when it returns null.
  EXPECT_FALSE(car->GetComponent<engine::Rigidbody>()->Enabled()) << "the root's body is out of the physics at once";
  engine::GameObject& chasis = Find(car, "Base/Chasis")->gameObject();
  ASSERT_NE(chasis.GetComponent<engine::BoxCollider>(), nullptr);
  EXPECT_EQ(chasis.GetComponent<engine::BoxCollider>()->Size(), glm::vec3(0.88f, 1, 1.66f))
      << "the body's width and depth, 1 high";
  for (const char* wheel : kWheels) EXPECT_NE(Find(car, wheel)->gameObject().GetComponent<engine::Rigidbody>(), nullptr);

  // Keeps the lowest wheel height over all 325 frames of both loops, so a wheel that dips through
  // the ground and comes back up is caught too.
  float lowest = 1;
  for (int i = 0; i < 25; ++i) {
    h.RunFrames(1);
    for (const char* wheel : kWheels) lowest = std::min(lowest, Find(car, wheel)->Position().y);
  }
  EXPECT_EQ(car->GetComponent<engine::Rigidbody>(), nullptr) << "and gone after the frame";
  // SpawnCar parks the car at the origin facing +z, so backwards is towards -z, and a wheel's flat
  // distance from the origin shows how far out it flew.
  EXPECT_LT(chasis.transform().Position().z, chassisStart.z - 0.1f) << "the chassis is blown back from ahead";
  for (const char* wheel : kWheels)
    EXPECT_GT(glm::length(vehicle_test::Flat(Find(car, wheel)->Position())), 0.64f + 0.1f) << wheel << " flies outward";

  // Gravity brings every piece down onto the ground; none falls through it.
  for (int i = 0; i < 300; ++i) {
    h.RunFrames(1);
    for (const char* wheel : kWheels) lowest = std::min(lowest, Find(car, wheel)->Position().y);
  }
  EXPECT_GT(lowest, 0.1f);
  // Half of 0.88 is 0.44 and half of the height 1 is 0.5, so a box lying on its side or upright is
  // within 0.07. Standing on end it would be at 0.83 and fail.
  EXPECT_NEAR(chasis.transform().Position().y, 0.44f, 0.07f) << "the chassis lies on the ground (box 0.88 x 1 x 1.66)";
  EXPECT_LT(std::abs(chasis.GetComponent<engine::Rigidbody>()->Velocity().y), 0.05f);
}

TEST_F(WallCrash, OnceTheRunIsHaltedAWallOnlyStopsTheCar) {
  session->IsStopGame = true;
  // The same wall as the "body" case above, which wrecks the car while the run is going.
  AddWall({0, 0.3f, 0}, {4, 1, 0.4f});
  h.RunFrames(2);
  EXPECT_FALSE(Wrecked());
  EXPECT_EQ(Pulses(), 0u);
  EXPECT_TRUE(Fires().empty());
  EXPECT_FALSE(CrashSoundPlaying());
}

// The crate has a collider and a body like a car part, and the wall encloses it at x 19..21, far
// from the car at the origin. Only the crate can touch the wall, and the run must go on.
TEST_F(WallCrash, OnlyTheCarsTagsCount) {
  engine::GameObject* crate = scene().CreateObject("Crate");
  crate->transform().SetPosition({20, 0.5f, 0});
  crate->AddComponent<engine::BoxCollider>();
  crate->AddComponent<engine::Rigidbody>();
  AddWall({20, 0.5f, 0}, {2, 2, 2});
  h.RunFrames(2);
  EXPECT_FALSE(session->IsStopGame);
  EXPECT_FALSE(Wrecked());
  EXPECT_EQ(Pulses(), 0u);
}

}  // namespace
