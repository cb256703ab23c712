#include "game/enemies/Explode.h"

REGISTER_COMPONENT(Explode);

void Explode::Awake() {
  for (engine::Rigidbody* body : gameObject().GetComponentsInChildren<engine::Rigidbody>(true))
    rigidbodies.emplace_back(body);
}

void Explode::Exploded(const glm::vec3& pos) {
  for (const engine::Handle<engine::Rigidbody>& body : rigidbodies) {
    if (!body) continue;
    // The piece's object, not the physics pose: a body just placed with its object moves there
    // only at the next physics step.
    const glm::vec3 away = body->transform().Position() - pos;
    if (glm::dot(away, away) == 0.0f) continue;
    body->AddForce(glm::normalize(away) * kImpulse, engine::ForceMode::Impulse);
  }
}
