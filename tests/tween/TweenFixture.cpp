/*
 * Starts an engine whose scenes are built in code, steps it by hand for the tween tests, and
 * compares glm values so that a failed check prints both sides.
 */
#include "tests/tween/TweenFixture.h"

#include <algorithm>
#include <cmath>

#include <glm/gtx/string_cast.hpp>

#include "engine/core/Math.h"

namespace tween_test {

TweenFixture::TweenFixture() {
  // The name is ignored, so whichever scene a test loads gets its own Box; box_ keeps pointing to
  // the one from the first load.
  engine_.SetSceneBuilder([](engine::Scene& scene, const std::string&) {
    scene.CreateObject("Box");
    return true;
  });
  engine_.LoadSceneNow("T");
  box_ = GetScene().Find("Box");
}

void TweenFixture::RunFrames(int count, double seconds) {
  for (int i = 0; i < count; ++i) engine_.Frame(seconds);
}

namespace {
template <class V>
::testing::AssertionResult NearVector(const V& actual, const V& expected, float tolerance) {
  for (int i = 0; i < V::length(); ++i)
    if (std::abs(actual[i] - expected[i]) > tolerance)
      return ::testing::AssertionFailure() << glm::to_string(actual) << " is not " << glm::to_string(expected);
  return ::testing::AssertionSuccess();
}
}  // namespace

::testing::AssertionResult Near(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
  return NearVector(actual, expected, tolerance);
}

::testing::AssertionResult Near(const glm::vec4& actual, const glm::vec4& expected, float tolerance) {
  return NearVector(actual, expected, tolerance);
}

::testing::AssertionResult SameRotation(const glm::quat& actual, const glm::quat& expected, float degrees) {
  // q and -q are the same rotation, hence abs; min keeps a dot rounded just above 1 from making
  // acos return NaN. The dot is the cosine of half the angle: 0.7071 gives 45, doubled to 90
  // degrees.
  const float dot = std::min(1.0f, std::abs(glm::dot(glm::normalize(actual), glm::normalize(expected))));
  const float angle = glm::degrees(2 * std::acos(dot));
  if (angle <= degrees) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "rotations differ by " << angle << " degrees (Euler "
                                       << glm::to_string(engine::math::ToEuler(actual)) << " vs "
                                       << glm::to_string(engine::math::ToEuler(expected)) << ")";
}

}  // namespace tween_test
