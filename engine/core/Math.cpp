/*
 * Builds and takes apart rotations, measures angles and interpolates, with degrees at the
 * interface and radians inside. The functions keep no state and build on each other: Euler on
 * AngleAxis, LerpAngle on DeltaAngle and Repeat, RotateTowards on Angle and Slerp. Interpolation
 * clamps t to [0, 1] except in LerpUnclamped.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace engine::math {
namespace {
constexpr float kEpsilon = 1e-6f;

float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0) d += 360.0f;
  // A tiny negative remainder such as -1e-6 rounds to exactly 360 when 360 is added, so it is
  // brought back to 0.
  if (d >= 360.0f) d -= 360.0f;
  return d;
}
}  // namespace

glm::quat AngleAxis(float degrees, const glm::vec3& axis) {
  // The axis may have any length but zero, which cannot be normalised.
  return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

glm::quat Euler(const glm::vec3& d) {
  return AngleAxis(d.y, kUp) * AngleAxis(d.x, kRight) * AngleAxis(d.z, kForward);
}

glm::vec3 ToEuler(const glm::quat& q) {
  // R = Ry * Rx * Rz; GLM matrices are column-major, so m[col][row].
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // For this order of turns the element is -sin(pitch). Rounding can push it just past 1, where
  // asin would return NaN.
  const float sinPitch = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sinPitch), y, z;
  if (std::abs(sinPitch) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {  // gimbal lock: put everything into yaw
    // Within about 0.8 degrees of straight up or down, yaw and roll turn about nearly the same
    // axis. With roll taken as 0, the first column is (cos y, 0, -sin y).
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
  if (glm::dot(forward, forward) < kEpsilon * kEpsilon) return glm::quat(1, 0, 0, 0);
  const glm::vec3 f = glm::normalize(forward);
  // Up cross forward gives right: (0,1,0) x (0,0,1) = (1,0,0).
  glm::vec3 right = glm::cross(up, f);
  if (glm::dot(right, right) < kEpsilon) {
    // Looking straight along `up`: any perpendicular will do, pick one deterministically.
    right = glm::cross(std::abs(f.y) < 0.9f ? kUp : kForward, f);
  }
  right = glm::normalize(right);
  const glm::vec3 u = glm::cross(f, right);
  return glm::normalize(glm::quat_cast(glm::mat3(right, u, f)));
}

float Angle(const glm::quat& a, const glm::quat& b) {
  // q and -q are the same rotation, so the sign is dropped and the result never exceeds 180.
  const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  // Rotations closer than about 0.16 degrees count as equal, which makes RotateTowards finish on
  // its target.
  return d > 1.0f - kEpsilon ? 0.0f : glm::degrees(2.0f * std::acos(d));
}

float Angle(const glm::vec3& from, const glm::vec3& to) {
  const float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (denom < 1e-15f) return 0;
  return glm::degrees(std::acos(std::clamp(glm::dot(from, to) / denom, -1.0f, 1.0f)));
}

float SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis) {
  const float a = Angle(from, to);
  return glm::dot(axis, glm::cross(from, to)) < 0 ? -a : a;
}

float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float Repeat(float t, float length) {
  // Floor rather than truncation brings negatives into range: Repeat(-30, 360) is -30 + 360 = 330.
  return std::clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float DeltaAngle(float from, float to) {
  // From 10 to 350 the wrapped difference is 340, which becomes -20, the short way round.
  float d = Repeat(to - from, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return d;
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

glm::quat Nlerp(const glm::quat& a, const glm::quat& b, float t) {
  t = Clamp01(t);
  // Negating b keeps the rotation but takes the shorter arc.
  const glm::quat bb = glm::dot(a, b) < 0 ? -b : b;
  return glm::normalize(a * (1.0f - t) + bb * t);
}

glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t) {
  t = Clamp01(t);
  const glm::quat bb = glm::dot(a, b) < 0 ? -b : b;
  return glm::normalize(glm::slerp(a, bb, t));
}

glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
  const float angle = Angle(from, to);
  // Also keeps the division below from meeting a zero angle. At 90 degrees apart with a limit of
  // 30, t is 1/3.
  if (angle <= 0) return to;
  return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

glm::mat4 ViewMatrix(const glm::vec3& eye, const glm::quat& rotation) {
  const glm::vec3 f = rotation * kForward;
  const glm::vec3 u = rotation * kUp;
  return glm::lookAtLH(eye, eye + f, u);
}

glm::mat4 Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane) {
  return glm::perspectiveLH_NO(glm::radians(fovYDegrees), aspect, nearPlane, farPlane);
}

}  // namespace engine::math
