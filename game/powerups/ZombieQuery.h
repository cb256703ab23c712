#pragma once
// The zombies the props look for: colliders on the physics layer "Zombie" within a sphere that
// belong to an object with a Zombie component (a collider there without one is not a zombie).
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Collider;
class Scene;
}
class Zombie;

class ZombieQuery {
 public:
  // Every collider on the layer "Zombie" touching the sphere, in creation order, zombie or not.
  static std::vector<engine::Collider*> CollidersNear(engine::Scene& scene, const glm::vec3& center, float radius);
  // The Zombie of the collider's object, or null.
  static Zombie* ZombieOf(const engine::Collider& collider);
  // Every zombie within `radius` of `center` dies with `center` as the point of impact.
  static void KillAround(engine::Scene& scene, const glm::vec3& center, float radius);
};
