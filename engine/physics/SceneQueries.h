#pragma once
// Ray casts and sphere overlaps: Bullet's broadphase proposes the objects whose bounds the ray
// or the sphere's box touches, then each collider is tested exactly on its own geometry
// (physics/Primitive.h) at the pose Bullet has for it.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/RaycastHit.h"

class btBroadphaseInterface;

namespace engine::physics {

class SceneQueries {
 public:
  explicit SceneQueries(btBroadphaseInterface& broadphase) : broadphase_(broadphase) {}

  // `direction` must be of unit length.
  bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, uint32_t layerMask,
               bool hitTriggers, RaycastHit& hit) const;
  std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                     uint32_t layerMask, bool hitTriggers) const;
  std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, uint32_t layerMask,
                                       bool hitTriggers) const;

 private:
  std::vector<RaycastHit> Cast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                               uint32_t layerMask, bool hitTriggers, bool nearestOnly) const;

  btBroadphaseInterface& broadphase_;
};

}  // namespace engine::physics
