/*
 * Ends the run when a collider tagged as the car or one of its wheels enters the trigger: the car
 * is broken up, the sound, fire and vibration follow, and the session is told of the loss last.
 */
#include "game/vehicle/Wall.h"

#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/session/Session.h"
#include "game/vehicle/CarFire.h"
#include "game/services/haptics/VibrateHD.h"
#include "game/sound/AudioManager.h"

REGISTER_COMPONENT(Wall);

namespace {
constexpr const char* kCarTag = "Car";
constexpr const char* kWheelTag = "CarWheel";
}  // namespace

void Wall::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& hit = other.gameObject();
  if (!hit.CompareTag(kCarTag) && !hit.CompareTag(kWheelTag)) return;
  Session* session = Session::Instance();
  // Without a session the hit has no effect.
  if (!session) return;
  if (session->GetIsStopGame()) {
    session->StopGame();
    return;
  }
  session->ExplodeCar();
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayCarCrash();
  CarFire::Attach(DieEff, hit.transform());
  VibrateHD::LargeVibrate();
  session->OverGame();
}

