/*
 * Turns a hit into the kill sequence for the zombie's type. OnTriggerEnter and outside callers
 * both enter through Die, which picks KillNormal or KillClown; each switches off colliders, leaves
 * bodies and effects through LoadDieEff, and reports to the session. The order matters, because
 * position, parent, money and flags are read from this object along the way. Without a session the
 * effects, vibration and sound still play, but nothing is counted, dropped or removed.
 */
#include "game/enemies/Zombie.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "game/catalog/ContentNames.h"
#include "game/enemies/Explode.h"
#include "game/enemies/ZombieLook.h"
#include "game/session/ResMgr.h"
#include "game/session/Session.h"
#include "game/services/haptics/VibrateHD.h"
#include "game/sound/AudioManager.h"

REGISTER_COMPONENT(Zombie);

namespace {

constexpr const char* kCarTag = "Car";
const glm::vec3 kUp{0, 1, 0};

// Puts an effect into the world: under `parent` (the top level for none), at `position`.
void Place(engine::GameObject& effect, engine::Transform* parent, const glm::vec3& position) {
  effect.transform().SetParent(parent);
  effect.transform().SetPosition(position);
}

void DestroyAfter(engine::GameObject* object, float seconds) {
  if (object && object->GetScene()) object->GetScene()->Destroy(object, seconds);
}

engine::GameObject* LoadEffect(const std::string& name) {
  ResMgr* loader = ResMgr::Instance();
  return loader ? loader->LoadEffect(name) : nullptr;
}

void DisableCollider(engine::Collider* collider) {
  if (collider) collider->SetEnabled(false);
}

}  // namespace

void Zombie::DeclareFields(engine::Fields<Zombie>& f) {
  f.Add("zombieType", &Zombie::zombieType);
  f.Add("DieEff", &Zombie::DieEff);
  f.Add("money", &Zombie::money);
  f.Add("canCreateClown", &Zombie::canCreateClown);
}

std::string_view Zombie::ModelName(std::string_view objectName) {
  std::string_view best;
  for (std::string_view model : ContentNames::Model::kZombies)
    if (model.size() > best.size() && objectName.find(model) != std::string_view::npos) best = model;
  return best;
}

std::string Zombie::ExplodeBodyFor(const std::string& dieEff) {
  using Effect = ContentNames::Effect;
  if (dieEff == Effect::kZombieDeath1) return Effect::kExplodeZombie1;
  if (dieEff == Effect::kZombieDeath2) return Effect::kExplodeZombie2;
  if (dieEff == Effect::kClownDeath) return Effect::kExplodeZombieClown;
  return dieEff;
}

void Zombie::Awake() { ZombieLook::Refresh(*this); }

void Zombie::SetMoney(int64_t value) {
  money = value;
  ZombieLook::Refresh(*this);
}

void Zombie::OnTriggerEnter(engine::Collider& other) {
  // The blow is taken to come from the position of the car's object, not from the point of
  // contact.
  if (other.gameObject().CompareTag(kCarTag)) Die(other.gameObject().transform().Position());
}

void Zombie::Update() {
  if (transform().Position().y > kFallOutHeight) return;
  if (Session* session = Session::Instance()) session->DestroyZombie(this, false);
}

void Zombie::Die(const glm::vec3& pos) {
  // Other types, such as the default None, match neither branch, and a hit does nothing to them.
  if (zombieType == ZombieType::ZombieNormal) KillNormal(pos);
  else if (zombieType == ZombieType::ZombieClown) KillClown(pos);
}

// The steps after DestroyZombie still read this zombie: the session destroys it only at the end
// of the frame. A flagged zombie tells the session that a clown is to come (so its death does not
// close the stage), then has the clown made where it died.
void Zombie::KillNormal(const glm::vec3& hitPoint) {
  // Switched off first because the object lives on until the end of the frame and could otherwise
  // be touched again.
  DisableCollider(GetComponent<engine::CapsuleCollider>());
  LoadDieEff(hitPoint);
  Session* session = Session::Instance();
  if (session) session->DestroyZombie(this, canCreateClown);
  VibrateHD::SmallVibrate();
  // The sounds are numbered from 1 to kDieSoundCount; the added 1 is there because the upper bound
  // is left out.
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayZombieDie(engine::Random::Range(1, kDieSoundCount + 1));
  if (session && money > 0) session->CreateMoney(transform().Position(), money, zombieType);
  if (session && canCreateClown) session->CreateZombieClown(transform().Position());
}

void Zombie::KillClown(const glm::vec3& hitPoint) {
  DisableCollider(GetComponent<engine::CharacterController>());
  DisableCollider(GetComponent<engine::CapsuleCollider>());
  Session* session = Session::Instance();
  if (session) session->CountClownKill();
  if (session) session->CreateClownDie(transform().Position());
  LoadDieEff(hitPoint);
  // Passes false whatever canCreateClown says: a clown's death brings no further clown.
  if (session) session->DestroyZombie(this, false);
  VibrateHD::MediumVibrate();
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayZombieClownDie();
  if (session && money > 0) session->CreateMoney(transform().Position(), money, zombieType);
}

void Zombie::LoadDieEff(const glm::vec3& exPos) {
  // An empty name turns off everything below, the ground mark and the body included.
  if (DieEff.empty()) return;
  // Copied because the body loaders overwrite DieEff; reading the field afterwards would load the
  // body's name in place of the death effect.
  const std::string dieEff = DieEff;
  engine::Transform* parent = transform().Parent();
  const glm::vec3 position = transform().Position();

  // A roll of 0.15 picks the rag-doll, 0.2 or more the burst body. A rag-doll that cannot be made
  // is not replaced by a burst body.
  engine::GameObject* body = engine::Random::Value() < kRagDollChance ? LoadRagDoll(exPos) : LoadBurstBody(exPos);
  DestroyAfter(body, kBodyLifetime);

  if (engine::GameObject* effect = LoadEffect(dieEff)) {
    // Under the body the effect moves along with it; with no body it goes beside the zombie, under
    // the same parent.
    Place(*effect, body ? &body->transform() : parent, position);
    DestroyAfter(effect, kDieEffLifetime);
  }
  // The mark stays out of the body's tree, so a thrown body does not drag it along.
  if (engine::GameObject* mark = LoadEffect(ContentNames::Effect::kZombieGroundMark)) {
    Place(*mark, parent, position + glm::vec3(0, kGroundMarkHeight, 0));
    mark->SetActive(true);
    DestroyAfter(mark, kGroundMarkLifetime);
  }
  if (body)
    if (Session* session = Session::Instance()) session->AddZombieDieEff(body);
}

// A zombie whose name holds no model name has no rag-doll body.
engine::GameObject* Zombie::LoadRagDoll(const glm::vec3& exPos) {
  const std::string model(ModelName(gameObject().Name()));
  if (model.empty()) return nullptr;
  DieEff = model;
  engine::GameObject* body = LoadEffect(ContentNames::kRagdollPrefix + model);
  if (!body) return nullptr;
  Place(*body, transform().Parent(), transform().Position());
  body->transform().SetLocalScale(glm::vec3(kRagDollScale));
  engine::Transform* pelvis = body->transform().Find(ContentNames::Child::kPelvis);
  engine::Rigidbody* pelvisBody = pelvis ? pelvis->gameObject().GetComponent<engine::Rigidbody>() : nullptr;
  if (pelvisBody) {
    // Adding kUp tilts the push upward: a pelvis 3 units along x from the blow gives (3, 1, 0),
    // which becomes about (190, 63, 0) at strength 200.
    const glm::vec3 push = glm::normalize(pelvis->Position() - exPos + kUp) * kRagDollImpulse;
    pelvisBody->AddForce(push, engine::ForceMode::Impulse);
  }
  return body;
}

engine::GameObject* Zombie::LoadBurstBody(const glm::vec3& exPos) {
  DieEff = ExplodeBodyFor(DieEff);
  engine::GameObject* body = LoadEffect(DieEff);
  if (!body) return nullptr;
  Place(*body, transform().Parent(), transform().Position());
  // Comes after Place because Explode measures each piece's direction from its current position.
  // The centre is raised by 1, so pieces lower than that are pushed partly downward.
  if (Explode* explode = body->GetComponent<Explode>()) explode->Exploded(exPos + kUp);
  return body;
}
