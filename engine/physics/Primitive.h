#pragma once
// The exact geometry of one collider, in the collider's own frame (centred on the origin):
// a box, a sphere or a capsule. Scene queries (rays, sphere overlaps, closest points for
// explosions) run on this geometry rather than on Bullet's shapes, which carry collision
// margins; Bullet's shape for the contacts is made from it too.
#include <memory>

#include <glm/glm.hpp>

class btCollisionShape;

namespace engine::physics {

class Primitive {
 public:
  enum class Kind { Box, Sphere, Capsule };

  static Primitive Box(const glm::vec3& halfExtents);
  static Primitive Sphere(float radius);
  // A capsule along `axis` (0 = X, 1 = Y, 2 = Z) whose cap centres are `halfSegment` either
  // side of the origin.
  static Primitive Capsule(float radius, float halfSegment, int axis);

  float Volume() const;

  // The point of the solid closest to `p`; `p` itself when it is inside.
  glm::vec3 ClosestPoint(const glm::vec3& p) const;
  bool Contains(const glm::vec3& p) const;
  // First entry of the ray (unit `direction`) into the solid within `maxDistance`. A ray that
  // starts inside does not hit.
  bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float& distance,
               glm::vec3& normal) const;

  std::unique_ptr<btCollisionShape> MakeShape() const;

 private:
  Primitive() = default;
  glm::vec3 SegmentClosest(const glm::vec3& p) const;

  Kind kind_ = Kind::Sphere;
  glm::vec3 halfExtents_{0.0f};
  float radius_ = 0;
  float halfSegment_ = 0;
  int axis_ = 1;
};

}  // namespace engine::physics
