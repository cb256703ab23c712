// The chase camera on the fixture scene's main camera (Distance 36, Height 72, HeightDamping 2),
// one 0.02 s frame at a time.
#include "engine/render/Camera.h"
#include "game/vehicle/CarCameraFollow.h"
#include "tests/vehicle/DriveFixture.h"

namespace {

using vehicle_test::DriveTest;

// The target is created at the origin but not handed to the camera; each test calls SetTarget
// itself, so it controls when following begins.
class ChaseCamera : public DriveTest {
 protected:
  void SetUp() override {
    follow = scene().FindObjectOfType<CarCameraFollow>();
    ASSERT_NE(follow, nullptr);
    camera = follow->GetComponent<engine::Camera>();
    target = scene().CreateObject("Target");
  }
  engine::Transform& Cam() { return follow->transform(); }

  CarCameraFollow* follow = nullptr;
  engine::Camera* camera = nullptr;
  engine::GameObject* target = nullptr;
};

TEST_F(ChaseCamera, TurningTheTargetNeverTurnsTheViewAndTheCameraKeepsItsDepthOffset) {
  follow->SetTarget(&target->transform());
  // Each frame closes 2 x 0.02 = 4% of the height gap, so after 400 frames 0.96^400, under a
  // millionth of it, is left.
  h.RunFrames(400);  // the height has settled
  const glm::quat view = Cam().Rotation();
  for (float heading : {0.0f, 90.0f, 200.0f}) {
    SCOPED_TRACE(heading);
    target->transform().SetRotation(engine::math::Euler(0, heading, 0));
    h.RunFrames(1);
    EXPECT_NEAR(engine::math::Angle(Cam().Rotation(), view), 0, 1e-3f);
    // The target is still at the origin, so the offset stays 72 up and 36 back along world -z
    // whatever its heading.
    EXPECT_NEAR(glm::distance(Cam().Position(), glm::vec3(0, 72, -36)), 0, 1e-3f);
  }
  target->transform().SetPosition({3, 0, 5});
  h.RunFrames(1);
  EXPECT_NEAR(Cam().Position().x, 3, 1e-5f);
  EXPECT_NEAR(Cam().Position().z, 5 - 36, 1e-5f);
  const glm::vec3 look = glm::normalize(glm::vec3(3, 0, 5) - Cam().Position());
  EXPECT_NEAR(glm::dot(Cam().Forward(), look), 1, 1e-5f) << "looks at the target";
  EXPECT_EQ(camera->fieldOfView, 10);
}

TEST_F(ChaseCamera, ANewTargetSnapsHorizontallyAtOnceWhileTheHeightEases) {
  follow->SetTarget(&target->transform());
  h.RunFrames(400);
  engine::GameObject* other = scene().CreateObject("Other");
  other->transform().SetPosition({10, 4, 20});
  follow->SetTarget(&other->transform());
  // Read before the frame runs, because the expected height is one Lerp step from this value.
  const float y0 = Cam().Position().y;
  h.RunFrames(1);
  EXPECT_NEAR(Cam().Position().x, 10, 1e-5f);
  EXPECT_NEAR(Cam().Position().z, 20 - 36, 1e-5f);
  // With y0 settled at about 72 and the new goal at 4 + 72 = 76, one frame gives 72 + 4 x 0.04 =
  // 72.16.
  EXPECT_NEAR(Cam().Position().y, y0 + (4 + 72 - y0) * 2 * 0.02f, 1e-4f) << "Lerp by HeightDamping x dt";

  follow->SetTarget(nullptr);
  const glm::vec3 frozen = Cam().Position();
  other->transform().SetPosition({-50, 0, 0});
  h.RunFrames(10);
  // Exact equality is intended: without a target the position must not be recomputed at all, not
  // merely end up close.
  EXPECT_EQ(Cam().Position(), frozen) << "no target: the camera stays where it is";
}

TEST_F(ChaseCamera, TheZoomNarrowsTheViewToFiveAndANewTargetEndsIt) {
  follow->SetTarget(&target->transform());
  // A value other than 10 makes the reset done by DoScale visible.
  camera->fieldOfView = 30;
  follow->DoScale();
  EXPECT_EQ(camera->fieldOfView, 10) << "the zoom starts from 10";
  h.RunFrames(1);
  // One frame covers a tenth of the gap: 10 - 0.5 = 9.5. After the ten further frames about 5 + 5
  // x 0.9^11 = 6.6 remains, which is why the zoom still counts as running.
  EXPECT_NEAR(camera->fieldOfView, 10 - 5 * 5 * 0.02f, 1e-5f) << "Lerp toward 5 by dt x 5";
  h.RunFrames(10);
  EXPECT_TRUE(follow->IsZooming());
  EXPECT_GT(camera->fieldOfView, 5);
  // Passing the same target again is enough to end the zoom and restore 10.
  follow->SetTarget(&target->transform());
  EXPECT_FALSE(follow->IsZooming());
  EXPECT_EQ(camera->fieldOfView, 10);
  h.RunFrames(10);
  EXPECT_EQ(camera->fieldOfView, 10);

  follow->DoScale();
  // The Lerp only approaches 5, hence the long run and the tolerance instead of an exact
  // comparison.
  h.RunFrames(600);
  EXPECT_NEAR(camera->fieldOfView, 5, 1e-4f);
}

}  // namespace
