// The drift model step by step against hand-computed values. Steering steps are called directly
// (steering input is off), so every number below follows from the formulas and the default
// tuning: turn rate 200, step 0.02 s, driftAngle 50, leanAngle 10.
#include <vector>

#include "tests/vehicle/DriveFixture.h"

namespace {

using vehicle_test::DriveTest;
using vehicle_test::Heading;
using vehicle_test::LocalRoll;
using vehicle_test::LocalYaw;
using vehicle_test::StepYaw;

// Written as a literal so the tests do not depend on the helper StepYaw; the first test checks
// that the two agree. In numbers, 200 x 0.02 = 4, times π/180 = 0.0698, times 10 = 0.698.
constexpr float kStepYawAtDefaults = 0.6981317f;  // 200 × 0.02 × π/180 × 10 degrees

// Holds a freshly spawned car and pointers to the parts whose angles the tests read. The pointers
// belong to the current car only: tests that loop over cases call TearDown and SetUp themselves to
// replace it, after which SetUp has looked them all up again.
class DriftModel : public DriveTest {
 protected:
  void SetUp() override {
    car = SpawnCar();
    ASSERT_NE(car, nullptr);
    base = Find(car, "Base");
    chassis = Find(car, "Base/Chasis");
    wheelFL = Find(car, "Base/WheelFL");
    wheelRL = Find(car, "Base/WheelRL");
  }
  void TearDown() override {
    // The car is null when spawning failed in SetUp, and TearDown still runs then.
    if (!car) return;
    scene().Destroy(&car->gameObject());
    h.RunFrames(1);
  }
  // Calls the steering step without running frames, so physics does not move the car and n steps
  // change only what Rotate changes.
  void Steps(float d, int n) {
    for (int i = 0; i < n; ++i) car->Rotate(d);
  }

  CarEngine* car = nullptr;
  engine::Transform* base = nullptr;
  engine::Transform* chassis = nullptr;
  engine::Transform* wheelFL = nullptr;
  engine::Transform* wheelRL = nullptr;
};

TEST_F(DriftModel, OneTurningStepSwingsTheCarAboutItsFrontAxle) {
  EXPECT_NEAR(StepYaw(200), kStepYawAtDefaults, 1e-6f);
  for (float d : {1.0f, -1.0f}) {
    SCOPED_TRACE(d);
    // The framework has already spawned a car for this test, so it is removed first; otherwise two
    // cars would stand on the same spot.
    TearDown();
    SetUp();
    // Pivot and root are both read before the step, because Rotate moves the car and the expected
    // position must come from the old pose.
    const glm::vec3 pivot = Pivot(car);
    const glm::vec3 root = car->transform().Position();
    const float heading = Heading(car->transform());
    car->Rotate(d);
    // The root swings round the pivot; the wheels (children of "Base") then move with the body yaw.
    const glm::vec3 swung = pivot + engine::math::AngleAxis(d * kStepYawAtDefaults, engine::math::kUp) * (root - pivot);
    EXPECT_NEAR(Heading(car->transform()) - heading, d * kStepYawAtDefaults, 1e-4f) << "34.9 degrees per second";
    EXPECT_NEAR(glm::distance(car->transform().Position(), swung), 0, 1e-5f) << "the front axle is the pivot";
    EXPECT_NEAR(LocalYaw(base), d * 1.0f, 1e-4f) << "LerpAngle(0, 50, 0.02)";
    EXPECT_NEAR(LocalRoll(chassis), d * 0.2f, 1e-4f) << "LerpAngle(0, 10, 0.02)";
    EXPECT_NEAR(LocalYaw(wheelFL), d * 8.0f, 1e-4f) << "LerpAngle(0, 40, 0.02 x 10)";
    EXPECT_NEAR(LocalYaw(wheelRL), 0, 1e-6f) << "rear wheels do not steer";
    EXPECT_EQ(car->CurrentRotateSpeed(), 200);
  }
  // Positive steering turns clockwise seen from above: the nose swings toward +x.
  EXPECT_LT(car->transform().Forward().x, 0) << "the last case steered left";
}

TEST_F(DriftModel, HeldSteeringTurns34_9DegreesPerSecondAndAFiftyDegreeDriftTurnsTheWheelsForty) {
  // One second of steps gives 50 x 0.698 = 34.9 degrees.
  Steps(1, 50);
  EXPECT_NEAR(Heading(car->transform()), 50 * kStepYawAtDefaults, 1e-3f) << "one second of turning";
  // Each step closes 2% of the remaining gap in yaw and roll, so after 500 steps in all the body
  // is short of 50 by 50 x 0.98^500, about 0.002 degrees, which fits the 0.01 tolerance.
  Steps(1, 450);
  EXPECT_NEAR(LocalYaw(base), 50, 0.01f) << "the body yaws to the full drift angle";
  EXPECT_NEAR(LocalYaw(wheelFL), 40, 1e-3f) << "the front wheels stop at 40";
  EXPECT_NEAR(LocalYaw(Find(car, "Base/WheelFR")), 40, 1e-3f);
  EXPECT_NEAR(LocalYaw(wheelRL), 0, 1e-6f);
  EXPECT_NEAR(LocalRoll(chassis), 10, 0.01f);
}

TEST_F(DriftModel, ReleaseFreezesOneStepThenGlidesTwoThirdsOfASecondThenFoldsTheBodyYawIntoTheHeading) {
  // Half a second to the left brings the body to about -50 x (1 - 0.98^25) = -19.8 degrees and the
  // front wheels close to -40, so every angle is away from zero when steering is released.
  Steps(-1, 25);
  const glm::quat root = car->transform().Rotation();
  const glm::quat body = base->LocalRotation();
  const glm::quat roll = chassis->LocalRotation();
  const glm::quat wheel = wheelFL->LocalRotation();
  // The first zero step only registers the release. The rate is still 200 after it, which is why
  // the glide counted below starts from the full rate.
  car->Rotate(0);
  EXPECT_EQ(car->transform().Rotation(), root) << "the first released step changes no angle";
  EXPECT_EQ(base->LocalRotation(), body);
  EXPECT_EQ(chassis->LocalRotation(), roll);
  EXPECT_EQ(wheelFL->LocalRotation(), wheel);

  // 200 / 300 s: the rate falls by 6 per step, so 34 steps move (the last by a rate of 0), and
  // the car glides sum(200 - 6k, k = 1..33) × 0.02 × π/18 = 3234 × 0.0034907 = 11.289 degrees on
  // to the left, while the body's yaw shrinks by a tenth each step.
  const float start = Heading(car->transform());
  float bodyYaw = LocalYaw(base);
  int damping = 0;
  // The limit of 100 ends the loop if the rate never reaches zero; the step count below then fails
  // instead of the test hanging. After 33 steps the rate is 200 - 198 = 2, and the 34th takes it
  // to 0.
  while (car->CurrentRotateSpeed() > 0 && damping < 100) {
    const float before = Heading(car->transform());
    car->Rotate(0);
    ++damping;
    EXPECT_LE(Heading(car->transform()), before + 1e-5f) << "keeps turning the way it turned";
    bodyYaw *= 0.9f;
    EXPECT_NEAR(LocalYaw(base), bodyYaw, 1e-3f) << "step " << damping;
    EXPECT_EQ(wheelFL->LocalRotation(), wheel) << "wheels are left alone while gliding";
  }
  EXPECT_EQ(damping, 34);
  // 34 steps are 0.68 s against the ideal 0.667 s; whole steps can only match to within one step.
  EXPECT_NEAR(damping * engine::Time::kFixedStep, 200.0f / 300.0f, engine::Time::kFixedStep);
  EXPECT_NEAR(Heading(car->transform()) - start, -11.289f, 2e-3f);

  // Taken before the folding step: the world heading of the body is the root heading plus the yaw
  // still left, about -19.8 x 0.9^34 = -0.55 degrees.
  const float bodyHeading = Heading(base->transform());
  const float wheelYaw = LocalYaw(wheelFL);
  // This step moves the leftover yaw from the body to the root. Both must change together, or the
  // visible body would jump.
  car->Rotate(0);
  EXPECT_NEAR(Heading(car->transform()), bodyHeading, 1e-3f) << "the leftover drift became the heading";
  EXPECT_NEAR(Heading(base->transform()), bodyHeading, 1e-3f) << "the body did not move in the world";
  EXPECT_NEAR(LocalYaw(base), 0, 1e-4f);
  EXPECT_NEAR(LocalYaw(wheelFL), wheelYaw * 0.9f, 1e-3f) << "wheels straighten at rate 5";
  EXPECT_EQ(car->CurrentRotateSpeed(), 0);
}

// The rate persists between steps. The first step uses rotateMinSpeed and each later one in the
// same direction adds rotateSpeedAdd x 0.02 up to rotateSpeed. With 100, 300 and 100 that is 2 per
// step: step 51 runs at 100 + 50 x 2 = 200, and step 150 would reach 398 but is held at 300. Ten
// steps end at 118, a single release step keeps that, and the next touch gives 120.
TEST_F(DriftModel, TurnRateGrowsFromItsLowerBoundAndAReversalResetsAndClampsIt) {
  struct Case {
    const char* name;
    float minRate, maxRate, add;
    std::vector<std::pair<float, int>> steering;  // direction, steps
    float rate;                                   // after the last step
  };
  const Case cases[] = {
      {"defaults: constant rate", 200, 200, 100, {{1, 10}}, 200},
      {"defaults: a reversal still turns at 200", 200, 200, 100, {{1, 10}, {-1, 1}}, 200},
      {"first step starts at the lower bound", 100, 300, 100, {{1, 1}}, 100},
      {"grows by rotateSpeedAdd per second", 100, 300, 100, {{1, 51}}, 200},
      {"stops at rotateSpeed", 100, 300, 100, {{1, 150}}, 300},
      {"a reversal starts again from the lower bound", 100, 300, 100, {{1, 30}, {-1, 1}}, 100},
      {"a release and a touch the same way keeps growing", 100, 300, 100, {{1, 10}, {0, 1}, {1, 1}}, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new car for each case, since the rate and last direction of the previous one would carry
    // over.
    TearDown();
    SetUp();
    car->rotateMinSpeed = c.minRate;
    car->rotateSpeed = c.maxRate;
    car->rotateSpeedAdd = c.add;
    float before = 0;
    for (const auto& [d, n] : c.steering) {
      // Overwritten for every leg, so after the loop it holds the heading at the start of the last
      // leg.
      before = Heading(car->transform());
      Steps(d, n);
    }
    EXPECT_NEAR(car->CurrentRotateSpeed(), c.rate, 1e-3f);
    const auto& [lastDir, lastSteps] = c.steering.back();
    // Only a last leg of one step can be compared this way; in a longer one the rate may differ
    // from step to step.
    if (lastSteps == 1) {
      EXPECT_NEAR(Heading(car->transform()) - before, lastDir * StepYaw(c.rate), 1e-4f) << "the step turns at that rate";
    }
  }
}

TEST_F(DriftModel, WithoutAChassisThereIsNoRollAndWheelsStayWithinTheirCount) {
  // Clears the car's reference only. The test's own pointer still reaches the transform, so it can
  // check that nothing rolled it.
  car->chassis.Reset();
  car->frontWheels = 9;  // more than there are wheels: all four steer
  const glm::quat roll = chassis->LocalRotation();
  car->Rotate(1);
  EXPECT_EQ(chassis->LocalRotation(), roll);
  // The same 8 degrees a front wheel gets in its first step, 40 x 0.2.
  EXPECT_NEAR(LocalYaw(wheelRL), 8, 1e-4f);
  // A negative count acts as zero. The wheel keeps the angle from the step before: it is neither
  // steered further nor straightened.
  car->frontWheels = -1;  // none steer
  const glm::quat wheel = wheelFL->LocalRotation();
  car->Rotate(1);
  EXPECT_EQ(wheelFL->LocalRotation(), wheel);
}

}  // namespace
