// Camera projections, without a GL device.
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "tests/core/SceneFixture.h"

using namespace engine;

namespace {

// Gives the tests a tagged camera on a 540 x 960 screen. It stands off the origin and is turned on
// two axes, so a mistake in the position or rotation can't cancel out.
class CameraMath : public SceneFixture {
 protected:
  CameraMath() {
    Input::SetScreenSize({540, 960});
    GameObject* o = scene().CreateObject("Main Camera");
    o->SetTag("MainCamera");
    o->transform().SetPosition({1, 2, -10});
    o->transform().SetEulerAngles({20, 15, 0});
    camera = o->AddComponent<Camera>();
  }
  Camera* camera;
};

// A screen point's z is its depth in front of the camera. The depth tolerance grows with it, from
// 0.0005 at depth 0.5 to 0.04 at depth 40, because float error grows the same way.
TEST_F(CameraMath, ScreenAndWorldPointsRoundTrip) {
  const glm::vec3 screens[] = {{270, 480, 5}, {0, 0, 1}, {540, 960, 40}, {100, 800, 0.5f}, {400, 50, 300}};
  for (const auto& s : screens) {
    const glm::vec3 world = camera->ScreenToWorldPoint(s);
    const glm::vec3 back = camera->WorldToScreenPoint(world);
    EXPECT_NEAR(back.x, s.x, 1e-2f);
    EXPECT_NEAR(back.y, s.y, 1e-2f);
    EXPECT_NEAR(back.z, s.z, 1e-3f * s.z);
  }
  // A point at any distance along a pixel's ray must project back to that pixel; 7 units is an
  // arbitrary choice.
  const ViewRay ray = camera->ScreenPointToRay({100, 800});
  const glm::vec3 onRay = ray.origin + ray.direction * 7.0f;
  const glm::vec3 s = camera->WorldToScreenPoint(onRay);
  EXPECT_NEAR(s.x, 100, 1e-2f);
  EXPECT_NEAR(s.y, 800, 1e-2f);
}

// With no rotation the camera looks along +Z, so a point on that axis lands in the middle of the
// screen, at (270, 480).
TEST_F(CameraMath, RightIsRightUpIsUpAndBehindIsNegative) {
  camera->transform().SetPositionAndRotation({0, 0, 0}, glm::quat(1, 0, 0, 0));
  const glm::vec3 center = camera->WorldToScreenPoint({0, 0, 10});
  EXPECT_NEAR(center.x, 270, 1e-3f);
  EXPECT_NEAR(center.y, 480, 1e-3f);
  EXPECT_GT(camera->WorldToScreenPoint({1, 0, 10}).x, 270);
  EXPECT_GT(camera->WorldToScreenPoint({0, 1, 10}).y, 480);
  // The depth keeps its sign, which is how a caller can tell a point behind the camera from one in
  // front.
  EXPECT_LT(camera->WorldToScreenPoint({0, 0, -3}).z, 0);
  // A yaw to the right turns the camera toward +X: a point straight ahead moves left.
  camera->transform().SetEulerAngles({0, 10, 0});
  EXPECT_LT(camera->WorldToScreenPoint({0, 0, 10}).x, 270);
}

// The rect holds fractions of the screen: 0.5 * 540 = 270 and 0.25 * 960 = 240 for the corner, 270
// x 480 for the size. Its middle is 270 + 135 = 405 across and 240 + 240 = 480 up. Screen points
// stay in whole-screen pixels and aren't counted from the rect's corner.
TEST_F(CameraMath, TheViewportRectPlacesTheImage) {
  camera->transform().SetPositionAndRotation({0, 0, 0}, glm::quat(1, 0, 0, 0));
  camera->viewportRect = {0.5f, 0.25f, 0.5f, 0.5f};
  EXPECT_EQ(camera->PixelRect(), glm::ivec4(270, 240, 270, 480));
  const glm::vec3 center = camera->WorldToScreenPoint({0, 0, 10});
  EXPECT_NEAR(center.x, 405, 1e-3f);
  EXPECT_NEAR(center.y, 480, 1e-3f);
  const glm::vec3 world = camera->ScreenToWorldPoint({405, 480, 10});
  EXPECT_NEAR(glm::length(world - glm::vec3(0, 0, 10)), 0, 1e-4f);
}

// The shift is in halves of the screen. The point straight ahead moves from 270 to 270 * 1.2 = 324
// across and from 480 to 480 * 0.6 = 288 up, and its depth stays 30.
TEST_F(CameraMath, ALensShiftSlidesThePictureWithoutTurningTheCamera) {
  camera->lensShift = {0.2f, -0.4f};
  const glm::vec3 ahead = camera->transform().Position() + camera->transform().Rotation() * math::kForward * 30.0f;
  const glm::vec3 seen = camera->WorldToScreenPoint(ahead);
  EXPECT_NEAR(seen.x, 270 * 1.2f, 1e-2f) << "a fifth of the half width to the right";
  EXPECT_NEAR(seen.y, 480 * 0.6f, 1e-2f) << "30 % up from the bottom";
  EXPECT_NEAR(seen.z, 30, 1e-3f);
  // The way back from screen to world has to undo the shift as well, at the corners as much as
  // inside.
  for (const glm::vec3& s : {glm::vec3(0, 0, 1), glm::vec3(540, 960, 40), glm::vec3(100, 800, 12)}) {
    const glm::vec3 back = camera->WorldToScreenPoint(camera->ScreenToWorldPoint(s));
    EXPECT_NEAR(glm::length(glm::vec2(back) - glm::vec2(s)), 0, 1e-2f);
  }
  // The ray through the shifted centre must still run along the camera's forward axis, which shows
  // that rays take the shift into account too.
  const ViewRay ray = camera->ScreenPointToRay({seen.x, seen.y});
  EXPECT_NEAR(glm::length(ray.direction - camera->transform().Rotation() * math::kForward), 0, 1e-4f);
}

// A disabled camera and one on an inactive object both stop counting, and either counts again once
// switched back on.
TEST_F(CameraMath, MainIsTheLiveCameraTaggedMainCamera) {
  // This camera is live but has no tag, so Main must return null and not fall back to it while the
  // tagged one is off.
  GameObject* other = scene().CreateObject("Garage Camera");
  other->AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), camera);
  camera->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), nullptr);
  camera->SetEnabled(true);
  camera->gameObject().SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr);
  camera->gameObject().SetActive(true);
  EXPECT_EQ(Camera::Main(), camera);
}

}  // namespace
