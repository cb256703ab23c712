#include "game/vehicle/Wall.h"

#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/session/ResMgr.h"
#include "game/session/Session.h"
#include "game/services/haptics/VibrateHD.h"
#include "game/sound/AudioManager.h"

REGISTER_COMPONENT(Wall);

namespace {
constexpr const char* kCarTag = "Car";
constexpr const char* kWheelTag = "CarWheel";
constexpr const char* kChasisChild = "Chasis";
}  // namespace

void Wall::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& hit = other.gameObject();
  if (!hit.CompareTag(kCarTag) && !hit.CompareTag(kWheelTag)) return;
  Session* session = Session::Instance();
  if (!session) return;
  if (session->GetIsStopGame()) {
    session->StopGame();
    return;
  }
  session->ExplodeCar();
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayCarCrash();
  AttachFire(hit.transform());
  VibrateHD::LargeVibrate();
  session->OverGame();
}

void Wall::AttachFire(engine::Transform& hit) const {
  if (DieEff.empty()) return;
  ResMgr* loader = ResMgr::Instance();
  engine::GameObject* fire = loader ? loader->LoadEffect(DieEff) : nullptr;
  if (!fire) return;
  if (engine::Transform* chasis = hit.Find(kChasisChild)) fire->transform().SetParent(chasis);
  fire->transform().SetPosition(hit.Position() + hit.Forward() * kFireAhead);
  fire->SetActive(true);
  if (engine::Scene* scene = fire->GetScene()) scene->Destroy(fire, kFireSeconds);
}
