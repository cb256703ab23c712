/*
 * Asks the physics world for colliders on one layer inside a sphere, maps them to Zombie
 * components, and can kill the zombies found. Killing takes two passes: gather, then kill.
 */
#include "game/powerups/ZombieQuery.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/enemies/Zombie.h"

std::vector<engine::Collider*> ZombieQuery::CollidersNear(engine::Scene& scene, const glm::vec3& center, float radius) {
  return scene.System<engine::PhysicsWorld>().OverlapSphere(center, radius, engine::Layers::Mask({"Zombie"}));
}

Zombie* ZombieQuery::ZombieOf(const engine::Collider& collider) { return collider.gameObject().GetComponent<Zombie>(); }

void ZombieQuery::KillAround(engine::Scene& scene, const glm::vec3& center, float radius) {
  // Each Die runs the whole kill; a zombie dies once, however many of its colliders are found.
  std::vector<Zombie*> found;
  for (engine::Collider* c : CollidersNear(scene, center, radius))
    if (Zombie* z = ZombieOf(*c); z && std::find(found.begin(), found.end(), z) == found.end()) found.push_back(z);
  // Deaths start only after the search is complete, so nothing Die changes can disturb the
  // collider list while it is walked.
  for (Zombie* z : found) z->Die(center);
}
