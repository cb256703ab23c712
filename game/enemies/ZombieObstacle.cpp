/*
 * Turns the car's entry into the robot's trigger into a lost run: flames on the car first, then
 * WreckCar's vibration and game over. The swing in ZombieObstacleController ends in the same
 * WreckCar.
 */
#include "game/enemies/ZombieObstacle.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/services/haptics/VibrateHD.h"
#include "game/session/Session.h"
#include "game/vehicle/CarFire.h"

REGISTER_COMPONENT(ZombieObstacle);

void ZombieObstacle::DeclareFields(engine::Fields<ZombieObstacle>& f) {
  f.Add("zombieType", &ZombieObstacle::zombieType);
  f.Add("DieEff", &ZombieObstacle::DieEff);
}

void ZombieObstacle::OnTriggerEnter(engine::Collider& other) {
  // The field defaults to None, so a component whose zombieType was not set ignores the car.
  if (zombieType != ZombieType::ZombieObstacle || !other.gameObject().CompareTag(kCarTag)) return;
  Session* session = Session::Instance();
  if (!session || session->GetIsStopGame()) return;
  LoadDieEff(other.gameObject().transform());
  WreckCar(*session);
}

void ZombieObstacle::LoadDieEff(engine::Transform& trans) const { CarFire::Attach(DieEff, trans); }


void ZombieObstacle::WreckCar(Session& session) {
  VibrateHD::LargeVibrate();
  session.OverGame();
}
