#pragma once
// A homing missile of the missile prop: it climbs straight up for AccelerationPeriod seconds,
// then turns toward its target no faster than MaximumRotationSpeed × speed / MaximumVelocity
// degrees per second (160 at its launch speed of 40), and explodes on touching the ground or a
// zombie (found by its own overlap test each frame), or after MaximumLifeTime seconds, killing every zombie within `radius`. A target that
// dies in flight leaves it heading for the last place it was seen (and ends the climb).
// Its template carries a trigger collider on a kinematic body so its touches arrive.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

class Missile : public engine::Component {
 public:
  static constexpr float kLaunchVelocity = 40;
  static constexpr float kBoomSeconds = 3;
  static constexpr float kMinTurnSeconds = 0.001f;
  static constexpr float kTouchRadius = 0.15f;  // its trigger sphere

  float radius = 2;  // blast radius
  engine::Handle<engine::Transform> Target;
  float CurrentVelocity = kLaunchVelocity;

  static void DeclareFields(engine::Fields<Missile>& f);

  void SetTarget(engine::Transform* target) { Target = target; }
  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  float LifeTime() const { return lifeTime; }
  // Degrees per second it may turn at its current speed.
  float TurnRate() const { return MaximumRotationSpeed * CurrentVelocity / MaximumVelocity; }

 private:
  glm::vec3 WantedDirection() const;
  bool TouchesZombie() const;
  void Explode();

  float MaximumRotationSpeed = 120;
  float AcceleratedVeocity = 12.8f;
  float MaximumVelocity = 30;
  float MaximumLifeTime = 8;
  float AccelerationPeriod = 0.5f;
  float lifeTime = 0;
  glm::vec3 TargetPos{0};
  bool exploded = false;
};
