#include "game/vehicle/CarFire.h"

#include "engine/core/Scene.h"
#include "game/session/ResMgr.h"

namespace {
constexpr const char* kChasisChild = "Chasis";
}  // namespace

void CarFire::Attach(const std::string& effect, engine::Transform& hit) {
  if (effect.empty()) return;
  ResMgr* loader = ResMgr::Instance();
  engine::GameObject* fire = loader ? loader->LoadEffect(effect) : nullptr;
  if (!fire) return;
  if (engine::Transform* chasis = hit.Find(kChasisChild)) fire->transform().SetParent(chasis);
  fire->transform().SetPosition(hit.Position() + hit.Forward() * kAhead);
  fire->SetActive(true);
  if (engine::Scene* scene = fire->GetScene()) scene->Destroy(fire, kSeconds);
}
