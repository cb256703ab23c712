#include "game/enemies/ZombieObstacle.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/services/haptics/VibrateHD.h"
#include "game/session/ResMgr.h"
#include "game/session/Session.h"

REGISTER_COMPONENT(ZombieObstacle);

namespace {
constexpr const char* kChasisChild = "Chasis";
}  // namespace

void ZombieObstacle::DeclareFields(engine::Fields<ZombieObstacle>& f) {
  f.Add("zombieType", &ZombieObstacle::zombieType);
  f.Add("DieEff", &ZombieObstacle::DieEff);
}

void ZombieObstacle::OnTriggerEnter(engine::Collider& other) {
  if (zombieType != ZombieType::ZombieObstacle || !other.gameObject().CompareTag(kCarTag)) return;
  Session* session = Session::Instance();
  if (!session || session->GetIsStopGame()) return;
  LoadDieEff(other.gameObject().transform());
  WreckCar(*session);
}

void ZombieObstacle::LoadDieEff(engine::Transform& trans) const { PutFlames(DieEff, trans); }

void ZombieObstacle::PutFlames(const std::string& effect, engine::Transform& car) {
  if (effect.empty()) return;
  ResMgr* loader = ResMgr::Instance();
  engine::GameObject* flames = loader ? loader->LoadEffect(effect) : nullptr;
  if (!flames) return;
  if (engine::Transform* chasis = car.Find(kChasisChild)) flames->transform().SetParent(chasis);
  flames->transform().SetPosition(car.Position() + car.Forward() * kFlamesAhead);
  flames->SetActive(true);
  if (engine::Scene* scene = flames->GetScene()) scene->Destroy(flames, kFlamesSeconds);
}

void ZombieObstacle::WreckCar(Session& session) {
  VibrateHD::LargeVibrate();
  session.OverGame();
}
