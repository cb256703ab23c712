#pragma once
// The one place for the game's math conventions.
//
// X is right, Y up, Z forward. A positive yaw (rotation about +Y) turns +Z toward +X, i.e. to the
// object's right, clockwise seen from above. Rotation formulas are the ordinary right-handed ones
// (Rodrigues), so GLM is used as it is; only the camera's view and projection are left-handed so
// that +X lands on the right of the screen. Euler angles are degrees (pitch about X, yaw about Y,
// roll about Z) and compose as yaw * pitch * roll: roll is applied first, then pitch, then yaw.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::math {

inline constexpr glm::vec3 kRight{1, 0, 0};
inline constexpr glm::vec3 kUp{0, 1, 0};
inline constexpr glm::vec3 kForward{0, 0, 1};

// Rotation from Euler degrees (x = pitch, y = yaw, z = roll).
glm::quat Euler(const glm::vec3& degrees);
inline glm::quat Euler(float x, float y, float z) { return Euler(glm::vec3(x, y, z)); }
// Euler degrees of a rotation, each in [0, 360).
glm::vec3 ToEuler(const glm::quat& q);

// Rotation whose +Z is `forward` and whose +Y leans toward `up`. A zero forward gives identity;
// a forward parallel to `up` picks a stable perpendicular up.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = kUp);
glm::quat AngleAxis(float degrees, const glm::vec3& axis);

// Unsigned angle in degrees between two rotations, or between two directions.
float Angle(const glm::quat& a, const glm::quat& b);
float Angle(const glm::vec3& from, const glm::vec3& to);
// Signed angle in degrees from `from` to `to` about `axis`.
float SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis);

float Clamp01(float t);
float Lerp(float a, float b, float t);           // t clamped to [0, 1]
glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t);
float LerpUnclamped(float a, float b, float t);
float Repeat(float t, float length);             // t wrapped into [0, length)
float DeltaAngle(float from, float to);          // to - from brought into (-180, 180]
float LerpAngle(float a, float b, float t);      // a + DeltaAngle(a, b) * clamp01(t)
float MoveTowards(float current, float target, float maxDelta);

glm::quat Nlerp(const glm::quat& a, const glm::quat& b, float t);  // shortest way, normalised
glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);  // shortest way
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);

// Left-handed camera helpers: the view looks down +Z of the camera, clip depth in [-1, 1].
glm::mat4 ViewMatrix(const glm::vec3& eye, const glm::quat& rotation);
glm::mat4 Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);

}  // namespace engine::math
