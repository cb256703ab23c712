#pragma once
// A running engine with one scene holding a "Box" object, frames of a fixed step, and checks
// for glm values.
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/tween/TweenSystem.h"

namespace tween_test {

inline constexpr double kFrame = 1.0 / 60;

class TweenFixture : public ::testing::Test {
 protected:
  TweenFixture();

  engine::Scene& GetScene() const { return *engine_.GetActiveScene(); }
  engine::TweenSystem& Tweens() const { return GetScene().System<engine::TweenSystem>(); }
  engine::GameObject& AddObject(const char* name) const { return *GetScene().CreateObject(name); }
  void RunFrames(int count, double seconds = kFrame);
  // The frame running now, counting from 1.
  static int FrameNumber() { return static_cast<int>(engine::Time::FrameCount()); }

  engine::Engine engine_;
  engine::GameObject* box_ = nullptr;
};

::testing::AssertionResult Near(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f);
::testing::AssertionResult Near(const glm::vec4& actual, const glm::vec4& expected, float tolerance = 1e-4f);
// Same rotation (either sign), within `degrees`.
::testing::AssertionResult SameRotation(const glm::quat& actual, const glm::quat& expected, float degrees = 0.1f);

}  // namespace tween_test
