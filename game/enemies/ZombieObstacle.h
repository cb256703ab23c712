#pragma once
// A robot's body: the car that drives into the robot's trigger volume is wrecked at once, with
// flames on the car and a strong vibration (the swing of ZombieObstacleController adds its
// sound; a contact has none). Once the run has stopped a contact does nothing, so one loss is
// reported once.
#include <string>

#include "engine/core/Component.h"
#include "game/catalog/ContentNames.h"
#include "game/session/ZombieType.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

class Session;

class ZombieObstacle : public engine::Component {
 public:
  static constexpr const char* kCarTag = "Car";

  ZombieType zombieType = ZombieType::None;
  std::string DieEff = ContentNames::Effect::kCarFire;

  static void DeclareFields(engine::Fields<ZombieObstacle>& f);

  void OnTriggerEnter(engine::Collider& other) override;
  void LoadDieEff(engine::Transform& trans) const;

  // Flames `effect` on the car `car`: on its child "Chasis", half a unit ahead of the car,
  // What follows the flames when a robot wrecks the car: a large vibration, the lost run.
  static void WreckCar(Session& session);
};
