#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Math.h"

using namespace engine;
using namespace engine::math;

namespace {

void ExpectVec(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Math, EulerTurnsForwardTheConventionalWay) {
  struct Case {
    glm::vec3 euler;
    glm::vec3 forward;  // where +Z ends up
    glm::vec3 right;    // where +X ends up
  } cases[] = {
      {{0, 90, 0}, {1, 0, 0}, {0, 0, -1}},            // positive yaw turns right
      {{0, -90, 0}, {-1, 0, 0}, {0, 0, 1}},
      {{90, 0, 0}, {0, -1, 0}, {1, 0, 0}},            // positive pitch tips the nose down
      {{0, 0, 90}, {0, 0, 1}, {0, 1, 0}},             // positive roll lifts the right side
      {{90, 90, 0}, {0, -1, 0}, {0, 0, -1}},          // pitch applied before yaw
      {{0, 90, 90}, {1, 0, 0}, {0, 1, 0}},            // roll applied before yaw
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
    const glm::quat q = Euler(c.euler);
    ExpectVec(q * kForward, c.forward);
    ExpectVec(q * kRight, c.right);
  }
}

TEST(Math, EulerRoundTrips) {
  const glm::vec3 cases[] = {{10, 20, 30}, {350, 180, 5}, {0, 270, 0}, {45, 0, 315}, {89, 10, 0}};
  for (const auto& e : cases) {
    const glm::quat q = Euler(e);
    EXPECT_LT(Angle(Euler(ToEuler(q)), q), 0.01f) << e.x << "," << e.y << "," << e.z;
  }
  ExpectVec(ToEuler(Euler(10, 20, 30)), {10, 20, 30});
}

TEST(Math, LookRotationPointsForwardAndKeepsUp) {
  ExpectVec(LookRotation({1, 0, 0}) * kForward, {1, 0, 0});
  ExpectVec(LookRotation({1, 0, 0}) * kUp, {0, 1, 0});
  ExpectVec(ToEuler(LookRotation({1, 0, 0})), {0, 90, 0});
  ExpectVec(LookRotation({0, 0, -1}) * kRight, {-1, 0, 0});
  // Straight up or a zero vector still give a valid rotation.
  ExpectVec(LookRotation({0, 1, 0}) * kForward, {0, 1, 0});
  EXPECT_EQ(LookRotation({0, 0, 0}), glm::quat(1, 0, 0, 0));
}

TEST(Math, ScalarHelpers) {
  struct Case {
    float a, b, t, lerp, lerpAngle;
  } cases[] = {
      {0, 10, 0.5f, 5, 5},
      {0, 10, 2.0f, 10, 10},      // t clamps
      {0, 10, -1.0f, 0, 0},
      {350, 10, 0.5f, 180, 360},  // the short way across 0
      {10, 350, 0.5f, 180, 0},
      {0, 180, 1.0f, 180, 180},   // exactly opposite goes positive
      {0, -180, 1.0f, -180, 180},
      {720, 10, 1.0f, 10, 730},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " -> " << c.b << " at " << c.t);
    EXPECT_NEAR(Lerp(c.a, c.b, c.t), c.lerp, 1e-4f);
    EXPECT_NEAR(LerpAngle(c.a, c.b, c.t), c.lerpAngle, 1e-3f);
  }
  EXPECT_NEAR(DeltaAngle(10, 350), -20, 1e-4f);
  EXPECT_NEAR(Repeat(-30, 360), 330, 1e-4f);
}

TEST(Math, QuaternionInterpolationTakesTheShortWay) {
  const glm::quat a = Euler(0, 10, 0), b = Euler(0, 350, 0);
  ExpectVec(ToEuler(Slerp(a, b, 0.5f)), {0, 0, 0});
  ExpectVec(ToEuler(Nlerp(a, -b, 0.5f)), {0, 0, 0});
  EXPECT_NEAR(Angle(a, b), 20, 1e-3f);
  EXPECT_NEAR(Angle(glm::vec3(1, 0, 0), glm::vec3(0, 0, 1)), 90, 1e-4f);
}

TEST(Math, CameraPutsPlusXOnTheRightOfTheScreen) {
  // A camera at the origin looking down +Z: a point to its right lands right of centre.
  const glm::mat4 view = ViewMatrix({0, 0, 0}, glm::quat(1, 0, 0, 0));
  const glm::mat4 proj = Perspective(60, 1, 0.1f, 100);
  auto ndc = [&](glm::vec3 p) {
    const glm::vec4 c = proj * view * glm::vec4(p, 1);
    return glm::vec3(c) / c.w;
  };
  EXPECT_GT(ndc({1, 0, 5}).x, 0.0f);
  EXPECT_GT(ndc({0, 1, 5}).y, 0.0f);
  EXPECT_LT(ndc({0, 0, 5}).z, ndc({0, 0, 50}).z);  // farther is deeper
  // A yawed camera (90 degrees right) sees +X straight ahead.
  const glm::mat4 yawed = ViewMatrix({0, 0, 0}, Euler(0, 90, 0));
  const glm::vec4 c = proj * yawed * glm::vec4(5, 0, 0, 1);
  EXPECT_NEAR(c.x / c.w, 0.0f, 1e-5f);
}

}  // namespace
