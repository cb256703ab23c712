#pragma once
// What a ray cast hit: the point, the surface normal there, the distance along the ray and the
// collider (from which game code reads its object, tag, layer and rigid body).
#include <glm/glm.hpp>

namespace engine {

class Collider;

struct RaycastHit {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0;
  Collider* collider = nullptr;
};

}  // namespace engine
