// The car's landing, display and wiring helpers, and every shipped car type driving with the
// controller added the way its template will carry it.
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/catalog/ContentNames.h"
#include "tests/vehicle/DriveFixture.h"

namespace {

using vehicle_test::DriveTest;
using vehicle_test::Flat;
using vehicle_test::Heading;

constexpr const char* kEffects[] = {"Base/TrailRL", "Base/TrailRR", "Base/TrailFL", "Base/TrailFR", "Base/Dust"};
constexpr const char* kWheels[] = {"Base/WheelRL", "Base/WheelRR", "Base/WheelFL", "Base/WheelFR"};

using CarParts = DriveTest;

TEST_F(CarParts, EnableCarSwitchesTheBodyAndWheelCollidersTogether) {
  CarEngine* car = SpawnCar();
  // Off comes first, so the second pass proves that the colliders also come back on. No frame runs
  // in between: the switch must take effect within the call.
  for (bool on : {false, true}) {
    SCOPED_TRACE(on);
    car->EnableCar(on);
    EXPECT_EQ(Find(car, "Base")->gameObject().GetComponent<engine::BoxCollider>()->Enabled(), on);
    for (const char* wheel : kWheels)
      EXPECT_EQ(Find(car, wheel)->gameObject().GetComponent<engine::SphereCollider>()->Enabled(), on) << wheel;
  }
}

TEST_F(CarParts, TheSpringbackLiftsTheChassisAndDropsItBackToRestWithABounce) {
  CarEngine* car = SpawnCar();
  engine::Transform* chasis = Find(car, "Base/Chasis");
  // A rest height other than zero shows that the lift is added to the current height: 0.05 + 0.3 =
  // 0.35.
  chasis->SetLocalPosition({0, 0.05f, 0});
  car->DoSpringback();
  EXPECT_NEAR(chasis->LocalPosition().y, 0.35f, 1e-6f) << "raised 0.3 at once";
  car->DoSpringback();  // a second landing restarts from the top, not from mid-bounce
  // The second call takes the present 0.35 as its rest height and lifts from there, so the chassis
  // finally settles at 0.35 and not at the original 0.05.
  EXPECT_NEAR(chasis->LocalPosition().y, 0.65f, 1e-6f);
  h.RunFrames(5);
  EXPECT_LT(chasis->LocalPosition().y, 0.65f);
  h.RunFrames(20);  // 0.3 s has passed
  EXPECT_NEAR(chasis->LocalPosition().y, 0.35f, 1e-5f) << "back where the second bounce began";
}

TEST_F(CarParts, TheTrailsAndDustFollowDrivingAndADisplayCarLosesThem) {
  CarEngine* car = SpawnCar();
  car->CanShowEff(true);
  for (const char* path : kEffects) EXPECT_TRUE(Find(car, path)->gameObject().ActiveSelf()) << path;
  // Stopping the car has to hide the effects by itself; the test makes no CanShowEff(false) call.
  car->SetCanDrive(false);
  for (const char* path : kEffects) EXPECT_FALSE(Find(car, path)->gameObject().ActiveSelf()) << path;
  car->DestroyEff();
  car->CanShowEff(true);  // nothing left to show
  // The lookups below expect the objects to be gone, so a frame runs first to complete their
  // destruction.
  h.RunFrames(1);
  for (const char* path : kEffects) EXPECT_EQ(Find(car, path), nullptr) << path;
}

TEST_F(CarParts, AMissingChildOnlySkipsWhatUsesIt) {
  CarEngine* car = SpawnCar();
  scene().Destroy(&Find(car, "Base/Chasis")->gameObject());
  scene().Destroy(&Find(car, "Base/WheelFL")->gameObject());
  // The destruction has to be complete before the car is used again, otherwise the calls below
  // could still find the two children.
  h.RunFrames(1);
  // Only the chassis reference is cleared by hand; the wheel list is left as it is, so the car has
  // to cope with the lost front wheel itself.
  car->chassis.Reset();
  car->DoSpringback();
  car->SetCanDrive(true);
  h.RunFrames(10);
  EXPECT_GT(car->speed, 0) << "still drives";
  const float heading = Heading(car->transform());
  car->Rotate(1);
  EXPECT_NEAR(Heading(car->transform()), heading, 1e-4f) << "no pivot without both front wheels: no swing";
  EXPECT_GT(vehicle_test::LocalYaw(Find(car, "Base")), 0) << "but the body still drifts";
  car->ExplodeCar();
  h.RunFrames(1);
  EXPECT_EQ(car->GetComponent<engine::Rigidbody>(), nullptr);
  // After the explosion the root has no rigidbody and the loose parts have their own; a wheel that
  // was not destroyed above serves as the sample.
  EXPECT_NE(Find(car, "Base/WheelRL")->gameObject().GetComponent<engine::Rigidbody>(), nullptr);
}

// Each car type's template with the controller and steering listener added as the templates will
// carry them: it stands on the "Ground" layer, drives off at its cruising speed and turns.
TEST_F(CarParts, EveryShippedCarTypeStandsDrivesAndTurns) {
  // Car types are numbered from 1, so the upper bound is inclusive.
  for (int type = 1; type <= ContentNames::kCarTypeCount; ++type) {
    const std::string name = ContentNames::CarTypeName(type);
    SCOPED_TRACE(name);
    auto prototype = engine::Resources::Load(ContentNames::kCarFolder + name);
    ASSERT_NE(prototype, nullptr);
    engine::GameObject* root = prototype->Instantiate(scene());
    root->transform().SetPosition({0, 0, 0});
    auto* car = root->AddComponent<CarEngine>();
    car->chassis = Find(car, "Base/Chasis");
    // The front pair goes in first: frontWheels is only a count, so the order of this list decides
    // which wheels steer.
    for (const char* path : {"Base/WheelFL", "Base/WheelFR", "Base/WheelRL", "Base/WheelRR"})
      car->wheels.emplace_back(Find(car, path));
    car->speed = 8;
    // Gives the new components their first frames and lets the car settle on the ground before it
    // may drive.
    h.RunFrames(5);
    car->SetCanDrive(true);
    h.RunFrames(50);
    EXPECT_TRUE(car->IsGround());
    // Fifty frames are one second, about 8 units at full speed; the bound of 2 leaves room for the
    // car to get up to speed.
    EXPECT_GT(glm::dot(car->transform().Position(), engine::math::kForward), 2.0f) << "drove forward";
    EXPECT_NEAR(Flat(car->transform().Position()).x, 0, 0.05f) << "straight";
    for (int i = 0; i < 50; ++i) car->Rotate(1);
    // No frame runs between these steps, so the heading comes from steering alone: 50 x 0.698 =
    // 34.9 degrees.
    EXPECT_NEAR(Heading(car->transform()), 50 * vehicle_test::StepYaw(200), 0.1f);
    // Every type starts at the origin, so the previous car must be gone before the next one is
    // placed there.
    scene().Destroy(root);
    h.RunFrames(1);
  }
}

}  // namespace
