#include "game/powerups/Missile.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/catalog/ContentNames.h"
#include "game/powerups/ZombieQuery.h"
#include "game/session/ResMgr.h"
#include "game/session/Session.h"
#include "game/sound/AudioManager.h"

REGISTER_COMPONENT(Missile);

void Missile::DeclareFields(engine::Fields<Missile>& f) { f.Add("radius", &Missile::radius); }

void Missile::Start() { CurrentVelocity = kLaunchVelocity; }

namespace {

// `from` turned by `degrees` toward `to` (both of unit length), about their common normal.
glm::vec3 TurnToward(const glm::vec3& from, const glm::vec3& to, float degrees) {
  glm::vec3 axis = glm::cross(from, to);
  if (glm::length(axis) < 1e-6f) axis = glm::cross(from, std::abs(from.y) < 0.9f ? engine::math::kUp : engine::math::kRight);
  return glm::normalize(engine::math::AngleAxis(degrees, glm::normalize(axis)) * from);
}

// An up hint that is never parallel to the heading (a missile may point straight up).
glm::vec3 Sideways(const glm::vec3& heading) {
  return std::abs(heading.y) < 0.99f ? engine::math::kUp : engine::math::kForward;
}

}  // namespace

glm::vec3 Missile::WantedDirection() const {
  if (lifeTime < AccelerationPeriod && Target) return engine::math::kUp;
  const glm::vec3 to = TargetPos - transform().Position();
  const float length = glm::length(to);
  return length > 0 ? to / length : transform().Forward();
}

void Missile::Update() {
  const float dt = engine::Time::DeltaTime();
  lifeTime += dt;
  if (lifeTime > MaximumLifeTime) {
    Explode();
    return;
  }
  if (TouchesZombie()) {
    Explode();
    return;
  }
  if (Target) TargetPos = Target->Position();
  const glm::vec3 forward = transform().Forward();
  const glm::vec3 wanted = WantedDirection();
  const float angle = engine::math::Angle(forward, wanted);
  const float turnSeconds = angle / TurnRate();
  glm::vec3 heading = wanted;
  if (turnSeconds >= kMinTurnSeconds) heading = TurnToward(forward, wanted, angle * glm::min(dt / turnSeconds, 1.0f));
  transform().SetRotation(engine::math::LookRotation(heading, Sideways(heading)));
  if (CurrentVelocity < MaximumVelocity) CurrentVelocity += dt * AcceleratedVeocity;
  transform().Translate(transform().Forward() * (CurrentVelocity * dt), engine::Space::World);
}

// A zombie's collider is a trigger on a kinematic body, as is the missile's: the two never make a
// trigger pair, so the missile looks for zombies at its nose itself.
bool Missile::TouchesZombie() const {
  return !ZombieQuery::CollidersNear(*GetScene(), transform().Position(), kTouchRadius).empty();
}

// The stages mark their ground and their zombies by physics layer.
void Missile::OnTriggerEnter(engine::Collider& other) {
  static const int ground = engine::Layers::NameToLayer("Ground");
  static const int zombie = engine::Layers::NameToLayer("Zombie");
  const int layer = other.gameObject().Layer();
  if (layer == ground || layer == zombie) Explode();
}

void Missile::Explode() {
  if (exploded) return;
  exploded = true;
  const glm::vec3 at = transform().Position();
  ResMgr* loader = ResMgr::Instance();
  if (engine::GameObject* boom = loader ? loader->LoadEffect(ContentNames::Effect::kMissileBoom) : nullptr) {
    boom->transform().SetParent(transform().Parent());
    boom->transform().SetPosition(at);
    boom->SetActive(true);
    GetScene()->Destroy(boom, kBoomSeconds);
  }
  GetScene()->Destroy(&gameObject());
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayMissileBoom();
  Session* session = Session::Instance();
  if (!session || session->GetIsStopGame()) return;
  ZombieQuery::KillAround(*GetScene(), at, radius);
}
