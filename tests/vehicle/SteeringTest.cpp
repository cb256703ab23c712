// Touch steering and the parked car on the headless engine: one physics step per frame, the
// pointer pressed and released between frames (540 x 960 screen, middle at x = 270).
#include <vector>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/catalog/ContentNames.h"
#include "game/vehicle/InputManager.h"
#include "tests/vehicle/DriveFixture.h"

namespace {

using vehicle_test::DriveTest;
using vehicle_test::Flat;
using vehicle_test::Heading;
using vehicle_test::LocalYaw;
using vehicle_test::StepYaw;

// Tests that call Listen read the values the input sends; the ones that spawn a car leave
// EventDrift alone, so the same touches reach the car.
class Steering : public DriveTest {
 protected:
  InputManager& Input() { return *InputManager::Instance(); }
  // Records what the input sends instead of a car.
  void Listen() {
    // The assignment replaces the handler that was there. The lambda keeps a bare this, so the
    // input must not call it once the fixture is gone.
    Input().EventDrift = [this](float v) { sent.push_back(v); };
  }
  // The values sent in one frame.
  std::vector<float> Frame() {
    // Emptied first, so the result holds this frame alone. An empty result means nothing was sent,
    // which is not the same as {0}, a zero that was sent.
    sent.clear();
    h.RunFrames(1);
    return sent;
  }
  // A control covering the top-right quarter of the screen.
  void AddControl() {
    engine::GameObject* canvas = scene().CreateObject("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    engine::GameObject* button = scene().CreateObject("Button", &canvas->transform());
    auto* rect = button->AddComponent<engine::ui::RectTransform>();
    // The anchors run from the middle to the top-right corner and the zero sizeDelta adds nothing,
    // so the control spans x 270 to 540 and y 480 to 960.
    rect->anchorMin = {0.5f, 0.5f};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    button->AddComponent<engine::ui::Image>();
  }

  std::vector<float> sent;
};

using Values = std::vector<float>;

TEST_F(Steering, TheSideOfTheScreenSteersExceptInTheBottomBandAndExactlyTheMiddleSteersLeft) {
  Listen();
  Input().SetCanDrift(true);
  EXPECT_EQ(Input().MouseValue(), -1) << "before any steering touch";
  struct Case {
    const char* name;
    glm::vec2 point;
    float value;
    float mouseValue;  // afterwards
  };
  // The order of the cases matters, because they share one input and a touch in the band keeps the
  // side of the touch before it: {400, 235} leaves 1 after the right half, {10, 100} leaves -1
  // after the left. The pair 235 and 236 pins the upper edge of the band.
  const Case cases[] = {
      {"right half", {400, 600}, 1, 1},
      {"bottom band is no touch", {400, 235}, 0, 1},
      {"left half", {100, 600}, -1, -1},
      {"just above the band", {500, 236}, 1, 1},
      {"exactly the middle", {270, 600}, -1, -1},
      {"left of the band's top", {10, 100}, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    h.Press(c.point);
    EXPECT_EQ(Frame(), Values{c.value});
    // A held touch sends its value again in each frame, not just when it changes.
    EXPECT_EQ(Frame(), Values{c.value}) << "held";
    EXPECT_EQ(Input().DriftValue, c.value);
    EXPECT_EQ(Input().MouseValue(), c.mouseValue);
    h.Release(c.point);
    // Letting go sends one zero, and MouseValue keeps the last side all the same, as the next case
    // relies on.
    EXPECT_EQ(Frame(), Values{0});
  }
}

TEST_F(Steering, NothingIsSentWhileSteeringIsOff) {
  Listen();
  h.Press({400, 600});
  EXPECT_EQ(Frame(), Values{});
  // The finger has been down since before steering came on; the held touch counts from the next
  // frame without a new press.
  Input().SetCanDrift(true);
  EXPECT_EQ(Frame(), Values{1});
  Input().SetCanDrift(false);
  // Switching off sends no closing zero, so a listener is left with the last value it got.
  EXPECT_EQ(Frame(), Values{});
}

TEST_F(Steering, APressOnAControlDoesNotSteerInItsPressAndReleaseFrames) {
  AddControl();
  Listen();
  Input().SetCanDrift(true);
  struct Case {
    const char* name;
    glm::vec2 point;
    std::vector<Values> frames;  // press frame, held, release frame, after
  };
  // On the control the press frame is silent, the held frame steers, and the release frame is
  // silent again, so the zero arrives one frame late. Beside it the zero comes in the release
  // frame itself.
  const Case cases[] = {
      {"on the control", {400, 800}, {{}, {1}, {}, {0}}},
      {"beside it", {400, 300}, {{1}, {1}, {0}, {0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    h.Press(c.point);
    EXPECT_EQ(Frame(), c.frames[0]) << "press frame";
    EXPECT_EQ(Frame(), c.frames[1]) << "held";
    h.Release(c.point);
    EXPECT_EQ(Frame(), c.frames[2]) << "release frame";
    EXPECT_EQ(Frame(), c.frames[3]) << "after";
  }
}

TEST_F(Steering, StoppingSteeringFreezesATurningCarsAngles) {
  CarEngine* car = SpawnCar();
  Input().SetCanDrift(true);
  h.Press({400, 600});
  h.RunFrames(20);
  // Steering goes off while the finger is still down, and the angles are copied after that, in
  // mid-turn.
  Input().SetCanDrift(false);
  engine::Transform* base = Find(car, "Base");
  engine::Transform* wheel = Find(car, "Base/WheelFL");
  engine::Transform* chassis = Find(car, "Base/Chasis");
  const glm::quat body = base->LocalRotation(), steer = wheel->LocalRotation(), roll = chassis->LocalRotation();
  const float heading = Heading(car->transform());
  // Ten frames with the touch held, then thirty after its release: neither may change an angle.
  // The rotations are compared exactly because nothing should write them at all.
  h.RunFrames(10);
  h.Release({400, 600});
  h.RunFrames(30);
  EXPECT_EQ(base->LocalRotation(), body);
  EXPECT_EQ(wheel->LocalRotation(), steer);
  EXPECT_EQ(chassis->LocalRotation(), roll);
  // Only the ground's friction on the wheels may nudge the driving body by a hair.
  EXPECT_NEAR(Heading(car->transform()), heading, 0.01f);
  // Without this check a car that had never turned would pass the comparisons above.
  EXPECT_GT(LocalYaw(base), 10) << "still drifting";
}

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class ParkedCar : public Steering {};

TEST_F(ParkedCar, StandsSilentUntilTheFirstTouchTurnsItInThatStepAndStartsItAfter) {
  CarEngine* car = SpawnCar();
  Input().SetCanDrift(true);
  const glm::vec3 parked = car->transform().Position();
  h.RunFrames(30);
  EXPECT_NEAR(glm::distance(Flat(car->transform().Position()), Flat(parked)), 0, 1e-4f);
  EXPECT_FALSE(car->CanDrive());
  EXPECT_EQ(PlayingSounds(), std::set<std::string>{}) << "silent";
  EXPECT_FALSE(Find(car, "Base/TrailRL")->gameObject().ActiveSelf());

  // Both points are read before the press, since the step swings the root around the pivot.
  const glm::vec3 pivot = Pivot(car);
  const glm::vec3 root = car->transform().Position();
  h.Press({400, 600});
  h.RunFrames(1);
  // The step turned the car about its front axle; the frame's update then moved it by its first
  // eased speed, Lerp(0, 10, 0.02) = 0.2 units/s, for 0.02 s.
  EXPECT_NEAR(Heading(car->transform()), StepYaw(200), 1e-3f);
  // The offset from pivot to root is turned by one step's yaw and put back on the pivot, which
  // gives the root's place before the forward move.
  const glm::vec3 swung = pivot + engine::math::AngleAxis(StepYaw(200), engine::math::kUp) * (root - pivot);
  EXPECT_NEAR(car->speed, 0.2f, 1e-5f);
  EXPECT_NEAR(glm::distance(Flat(car->transform().Position()), Flat(swung + car->transform().Forward() * 0.004f)), 0,
              2e-4f);
  EXPECT_TRUE(car->CanDrive());
  for (const char* path : {"Base/TrailRL", "Base/TrailRR", "Base/TrailFL", "Base/TrailFR", "Base/Dust"})
    EXPECT_TRUE(Find(car, path)->gameObject().ActiveSelf()) << path;
  // The sound indices count from 1 and the name tables from 0.
  const std::string drift = ContentNames::Sound::kCarDrift[car->DriftSoundIndex() - 1];
  const std::string drive = ContentNames::Sound::kCarDrive[car->DriveSoundIndex() - 1];
  EXPECT_EQ(PlayingSounds(), std::set<std::string>{drift}) << "drifting, no engine loop";

  h.Release({400, 600});
  h.RunFrames(1);
  EXPECT_EQ(PlayingSounds(), std::set<std::string>{drive}) << "released: the engine loop";
  // No frame runs between this call and the checks, so the sound and the dust must stop inside it.
  car->SetCanDrive(false);
  EXPECT_EQ(PlayingSounds(), std::set<std::string>{}) << "stopping silences it";
  EXPECT_FALSE(Find(car, "Base/Dust")->gameObject().ActiveSelf());
}

TEST_F(ParkedCar, ACarWhoseProbeMissesTurnsButNeitherAdvancesNorEasesItsSpeed) {
  struct Case {
    const char* name;
    glm::vec3 position;
    bool floorOffTheGroundLayer;
  };
  // The first car hangs 3 units up. The second stands on a floor whose top is level with it:
  // centre at -0.5, height 1.
  const Case cases[] = {
      {"in the air", {0, 3, 0}, false},
      {"on a floor off the Ground layer", {150, 0, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.floorOffTheGroundLayer) {
      engine::GameObject* floor = scene().CreateObject("Floor");
      floor->transform().SetPosition(c.position + glm::vec3(0, -0.5f, 0));
      floor->AddComponent<engine::BoxCollider>()->SetSize({20, 1, 20});
    }
    CarEngine* car = SpawnCar(c.position);
    // Without gravity the airborne car keeps its height for all 30 frames; on the floor, gravity
    // holds the car down.
    car->GetComponent<engine::Rigidbody>()->SetUseGravity(c.floorOffTheGroundLayer);
    car->SetCanDrive(true);
    const glm::vec3 start = car->transform().Position();
    h.RunFrames(30);
    EXPECT_FALSE(car->IsGround());
    // Exactly zero: a single eased frame would already have made it 0.2.
    EXPECT_EQ(car->speed, 0);
    EXPECT_NEAR(glm::distance(Flat(car->transform().Position()), Flat(start)), 0, 1e-4f);
    const float heading = Heading(car->transform());
    // Called directly, with no frame run, to show that turning does not depend on the ground
    // probe.
    car->Rotate(1);
    EXPECT_NEAR(Heading(car->transform()) - heading, StepYaw(200), 1e-3f);
    scene().Destroy(&car->gameObject());
  }
}

TEST_F(ParkedCar, TargetSpeedZeroBringsTheCarToAHaltWithoutEverReversing) {
  CarEngine* car = SpawnCar();
  car->SetCanDrive(true);
  h.RunFrames(1);
  EXPECT_TRUE(car->IsGround());
  EXPECT_NEAR(car->speed, 0.2f, 1e-5f) << "Lerp(0, 10, 0.02)";
  h.RunFrames(99);
  // Each frame closes 2% of the gap to 10, so the gap shrinks by 0.98 a frame and 100 frames give
  // about 8.67.
  EXPECT_NEAR(car->speed, 10 * (1 - std::pow(0.98f, 100.0f)), 1e-3f);
  car->SetTargetSpeed(0);
  float speed = car->speed;
  // At the same rate 600 frames leave about 8.67 x 0.98^600, or 0.00005, well under the final
  // limit. The asserts stop at the first frame that breaks the rule.
  for (int i = 0; i < 600; ++i) {
    const glm::vec3 before = car->transform().Position();
    h.RunFrames(1);
    ASSERT_LE(car->speed, speed);
    ASSERT_GE(car->speed, 0);
    // The frame's movement along the car's forward axis; a negative value would mean reversing,
    // and -1e-5 only allows for rounding.
    ASSERT_GE(glm::dot(car->transform().Position() - before, car->transform().Forward()), -1e-5f) << "frame " << i;
    speed = car->speed;
  }
  EXPECT_LT(car->speed, 1e-3f);
}

}  // namespace
