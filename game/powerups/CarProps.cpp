/*
 * Mounts a prop on the car by id and drives the ones that act over time. CreateProp arms lightning
 * and mine by setting a flag and a count, which UpdateProps then polls through UpdateLightning and
 * UpdateMine, while the missile salvo runs as a routine with its own waits. Both pollers stand
 * still while the session is stopped or absent. The handles propl to prop4 hold what is mounted,
 * and ClearProp destroys whatever they still refer to. Remaining charge goes to the session as a
 * fraction from 1 down to 0.
 */
#include "game/powerups/CarProps.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "game/catalog/ContentNames.h"
#include "game/enemies/Zombie.h"
#include "game/powerups/Mine.h"
#include "game/powerups/Missile.h"
#include "game/powerups/ZombieQuery.h"
#include "game/session/ResMgr.h"
#include "game/session/Session.h"
#include "game/sound/AudioManager.h"
#include "game/vehicle/CarEngine.h"

REGISTER_COMPONENT(CarProps);

using engine::GameObject;
using engine::Transform;
using Prefab = ContentNames::Template;
using Effect = ContentNames::Effect;

namespace {

constexpr glm::vec3 kBoltLift{0, 0.1f, 0};
// Missiles leave in two rows of five: across from -0.3 by 0.1, up 0.5 then 0.3, nose 45 up.
constexpr float kRowStart = -0.3f;
constexpr float kRowStep = 0.1f;
constexpr float kFirstRowUp = 0.5f;
constexpr float kRowDrop = -0.2f;
constexpr float kNoseUp = -45;

Transform* StageRoot() {
  Session* session = Session::Instance();
  GameObject* stage = session ? session->GetGameScene() : nullptr;
  return stage ? &stage->transform() : nullptr;
}

void DestroyAfter(GameObject* object, float seconds) {
  if (object && object->GetScene()) object->GetScene()->Destroy(object, seconds);
}

// Returns null when there is no loader or no effect, which DestroyAfter accepts, so the two calls
// can be nested. The parent is set before the position, so the position given is the one that
// holds.
GameObject* StageEffect(const std::string& name, const glm::vec3& pos) {
  ResMgr* loader = ResMgr::Instance();
  GameObject* effect = loader ? loader->LoadEffect(name) : nullptr;
  if (!effect) return nullptr;
  effect->transform().SetParent(StageRoot());
  effect->transform().SetPosition(pos);
  return effect;
}

void ReportCharge(int propid, float fraction) {
  if (Session* session = Session::Instance()) session->LoadPropProcess(propid, fraction);
}

AudioManager* Audio() { return AudioManager::Instance(); }

}  // namespace

CarEngine* CarProps::Car() const { return GetComponent<CarEngine>(); }

// A missing session counts as stopped, so the polled props stay idle rather than fire outside a
// run.
bool CarProps::IsStopGame() const {
  Session* session = Session::Instance();
  return !session || session->GetIsStopGame();
}

// Logs an error and returns null when the prefab or the mount point is missing, so callers may
// pass a null point when the car has no engine component. The flash is optional: without it the
// model is still mounted and returned.
GameObject* CarProps::Mount(const char* path, Transform* point, const glm::vec3& local) {
  auto prefab = engine::Resources::Load(path);
  if (!prefab || !point) {
    engine::Log::Error(std::string("CarProps: cannot mount \"") + path + "\" on \"" + gameObject().Name() + "\"");
    return nullptr;
  }
  GameObject* model = prefab->Instantiate(*GetScene(), point);
  model->transform().SetLocalPosition(local);
  // glm takes w first, so this is the identity rotation and the model lines up with its mount.
  model->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
  ResMgr* loader = ResMgr::Instance();
  if (GameObject* flash = loader ? loader->LoadEffect(Effect::kPropFit) : nullptr) {
    flash->transform().SetParent(point, false);
    flash->transform().SetLocalPosition(local);
    DestroyAfter(flash, kFitEffectSeconds);
  }
  return model;
}

void CarProps::CreateProp(int propid) {
  switch (propid) {
    case kLightning: ArmLightning(); break;
    case kMissiles: StartRoutine(MissileSalvo()); break;
    case kMine: ArmMine(); break;
    case kChainsaw: {
      CarEngine* car = Car();
      prop4 = Mount(Prefab::kChainsaw, car ? car->Prop_DianJu.Get() : nullptr, glm::vec3(0));
      break;
    }
    default: break;
  }
}

// Arming again while the coil is still up keeps that coil and refills the strikes to five.
void CarProps::ArmLightning() {
  CarEngine* car = Car();
  if (!propl) propl = Mount(Prefab::kLightning, car ? car->Prop_HuoJianPao.Get() : nullptr, glm::vec3(0));
  thunderCount = kThunderStrikes;
  CanThunder = true;
  ReportCharge(kLightning, 1);
}

void CarProps::ArmMine() {
  if (!prop3) prop3 = Mount(Prefab::kMine, &transform(), {0, kMineHover, 0});
  // Starting from zero puts the first search a little over 0.2 seconds after arming.
  placeTimer = 0;
  CanPlaceMine = true;
  mineCount = 1;
  ReportCharge(kMine, 1);
}

void CarProps::ClearProp() {
  // prop3 still refers to a mine that SendMine has put on a zombie, so a mine in play is destroyed
  // here too, which brings on Mine::OnDestroy.
  for (auto* prop : {&propl, &prop2, &prop3, &prop4}) {
    if (*prop) GetScene()->Destroy(prop->Get());
    prop->Reset();
  }
}

void CarProps::UpdateProps() {
  UpdateLightning();
  UpdateMine();
}

// ---- Lightning ---------------------------------------------------------------------------------

void CarProps::UpdateLightning() {
  if (IsStopGame() || !CanThunder || thunderCount <= 0) return;
  if (thunderTimer < kThunderInterval) {
    // The frame that completes the interval still returns below; the strike comes on a later
    // frame.
    thunderTimer += engine::Time::DeltaTime();
    return;
  }
  // Until a zombie is in reach the timer stays due and the search runs again next frame.
  const auto found = ZombieQuery::CollidersNear(*GetScene(), transform().Position(), thunderRadius);
  if (found.empty()) return;
  engine::Collider* picked = found[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(found.size())))];
  // Returning without touching the timer lets the next frame draw again.
  if (!ZombieQuery::ZombieOf(*picked)) return;
  Strike(picked->gameObject());
}

void CarProps::Strike(GameObject& target) {
  // Copied before the kill, so the bolt, the hit effect and the blast share one point whatever
  // becomes of the target.
  const glm::vec3 at = target.transform().Position();
  ShowBolt(at);
  DestroyAfter(StageEffect(Effect::kLightningHit, at), kHitSeconds);
  if (AudioManager* audio = Audio()) audio->PlayThunder();
  ZombieQuery::KillAround(*GetScene(), at, kThunderKillRadius);
  thunderTimer = 0;
  thunderCount -= 1;
  // The cast keeps the division in floating point: after the first strike 4 / 5 gives 0.8, where
  // integers would give 0, the value the prop bar takes as spent.
  ReportCharge(kLightning, static_cast<float>(thunderCount) / kThunderStrikes);
  if (thunderCount > 0) return;
  CanThunder = false;
  if (propl) GetScene()->Destroy(propl.Get());
  propl.Reset();
}

// The bolt's lines run along its local +Z from 0 to 1: it is laid from the left flame mount to
// the target by turning it that way and stretching it to the distance.
void CarProps::ShowBolt(const glm::vec3& to) {
  CarEngine* car = Car();
  const Transform* start = car ? car->Prop_PengHuoQiL.Get() : nullptr;
  // Without a left mount the bolt starts at the car's own position, lifted by the same 0.1.
  const glm::vec3 from = (start ? start->Position() : transform().Position()) + kBoltLift;
  GameObject* bolt = StageEffect(Effect::kLightningBolt, from);
  if (!bolt) return;
  // From (0, 1, 0) to (3, 1, 4) the span is (3, 0, 4) and the length 5, so the bolt turns toward
  // (0.6, 0, 0.8) and is stretched to 5 along Z. A zero length skips the turn, which would divide
  // by zero.
  const glm::vec3 span = to - from;
  const float length = glm::length(span);
  if (length > 0) bolt->transform().SetRotation(engine::math::LookRotation(span / length));
  bolt->transform().SetLocalScale({1, 1, length});
  DestroyAfter(bolt, kBoltSeconds);
}

// ---- Mine --------------------------------------------------------------------------------------

void CarProps::UpdateMine() {
  if (IsStopGame() || !CanPlaceMine) return;
  if (placeTimer <= kMineSearchInterval) {
    placeTimer += engine::Time::DeltaTime();
    return;
  }
  // Reset before the search, unlike the lightning timer: a search that finds nothing waits out
  // another interval.
  placeTimer = 0;
  const glm::vec3 here = transform().Position();
  const auto found = ZombieQuery::CollidersNear(*GetScene(), here, kMineReach);
  if (found.empty()) return;
  // The list is not empty here, so its first entry can open the comparison; on a tie the earlier
  // collider stays.
  engine::Collider* nearest = found.front();
  for (engine::Collider* c : found)
    if (glm::distance(c->transform().Position(), here) < glm::distance(nearest->transform().Position(), here)) nearest = c;
  if (!ZombieQuery::ZombieOf(*nearest)) return;
  SendMine(nearest->gameObject());
  // With one mine armed the count drops to 0, which readies the button and ends the searches.
  mineCount -= 1;
  ReportCharge(kMine, static_cast<float>(mineCount));
  if (mineCount <= 0) CanPlaceMine = false;
}

// The mine arms, flies to 1.2 units above the zombie and sticks there, so that the zombie's
// death by any means sets it off.
void CarProps::SendMine(GameObject& zombie) {
  Mine* mine = prop3 ? prop3->GetComponent<Mine>() : nullptr;
  if (!mine) return;
  // The fuse starts at launch, so the 0.2 second jump is part of the countdown.
  mine->StartExplode();
  Transform& t = prop3->transform();
  // Taken off the car first, or the car's motion would carry the mine along during its jump.
  t.SetParent(StageRoot());
  // Either object may be destroyed during the jump, so the callback holds handles and checks both.
  // If the zombie is gone, the mine stays where the jump ended and its fuse runs on.
  engine::Handle<GameObject> target(&zombie);
  engine::Handle<GameObject> flying(prop3.Get());
  // The aim is fixed at launch. A zombie that moves on meanwhile is caught up with on landing,
  // when the mine becomes its child and takes its local offset.
  const glm::vec3 above = zombie.transform().Position() + zombie.transform().Up() * kMineRide;
  engine::Tween::Move(t, above, kMineJumpSeconds).OnComplete([target, flying] {
    if (!target || !flying) return;
    flying->transform().SetParent(&target->transform(), false);
    flying->transform().SetLocalPosition({0, kMineRide, 0});
    if (Transform* mesh = flying->transform().Find(ContentNames::Child::kMineMesh)) mesh->gameObject().SetActive(false);
    if (AudioManager* audio = Audio()) audio->PlayMineHit();
  });
}

// ---- Missiles ----------------------------------------------------------------------------------

engine::Routine CarProps::MissileSalvo() {
  co_await engine::WaitSeconds(kSalvoDelay);
  CarEngine* car = Car();
  Transform* mount = car ? car->Prop_HuoJianPao.Get() : nullptr;
  prop2 = Mount(Prefab::kMissileLauncher, mount, glm::vec3(0));
  Session* session = Session::Instance();
  const std::vector<Transform*> targets = session ? session->GetMissileTarget() : std::vector<Transform*>{};
  // The salvo needs a mount and exactly ten targets, one for each missile; otherwise nothing is
  // fired.
  if (!mount || targets.size() != kMissileCount) co_return;
  // Targets can die during the waits between launches, so they are held by handle and looked up at
  // launch time rather than kept as bare pointers.
  std::vector<engine::Handle<Transform>> held(targets.begin(), targets.end());
  for (int i = 0; i < kMissileCount; ++i) {
    LaunchMissile(i, *mount, held[static_cast<size_t>(i)].Get());
    // The wait also follows the last missile, so the launcher comes off about 0.8 seconds after
    // the first launch.
    co_await engine::WaitSeconds(kMissileInterval);
  }
  if (prop2) GetScene()->Destroy(prop2.Get());
  prop2.Reset();
}

void CarProps::LaunchMissile(int i, const Transform& mount, Transform* target) {
  auto prefab = engine::Resources::Load(Prefab::kMissile);
  if (!prefab) return;
  // Parented to the stage and not the car, so the car's motion does not drag missiles in flight.
  GameObject* missile = prefab->Instantiate(*GetScene(), StageRoot());
  // i % 5 is the column and i / 5 the row. Missile 7 has column 2 and row 1, so it sits -0.3 + 2 ×
  // 0.1 = -0.1 across and 0.5 - 0.2 = 0.3 up, along the mount's own axes.
  const glm::vec3 across = mount.Right() * ((i % 5) * kRowStep + kRowStart);
  const glm::vec3 up = mount.Up() * ((i / 5) * kRowDrop + kFirstRowUp);
  missile->transform().SetPositionAndRotation(mount.Position() + across + up,
                                              mount.Rotation() * engine::math::Euler(kNoseUp, 0, 0));
  if (Missile* flight = missile->GetComponent<Missile>()) flight->SetTarget(target);
  if (AudioManager* audio = Audio()) audio->PlayMissileShoot();
}
