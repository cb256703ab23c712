#pragma once
// How tweens blend and offset the value types they animate. Progress is not clamped: the Back
// and Elastic eases overshoot past the end and before the start.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::tween_math {

// Floats and vectors blend linearly.
template <class T>
T Interpolate(const T& from, const T& to, float progress) {
  return from + (to - from) * progress;
}
// Rotations turn the shortest way.
glm::quat Interpolate(const glm::quat& from, const glm::quat& to, float progress);

// The end of a relative tween: `by` added to the start, or for a rotation, turned further by `by`
// (in the same space as the start).
template <class T>
T Offset(const T& start, const T& by) {
  return start + by;
}
glm::quat Offset(const glm::quat& start, const glm::quat& by);

}  // namespace engine::tween_math
