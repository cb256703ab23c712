/*
 * Steers one zombie each frame and picks its clips. Start plays the appearance and, after a delay,
 * sets canSumDir, which lets UpdateSumDir work. SumDir then turns target into a heading, a
 * rotation and a body velocity, and CarryKinematicBody applies that velocity in the same Update
 * when the body is kinematic. The fields target, isIdle and isTargetZombie are inputs written from
 * outside, while moveSpeed carries the eased speed from frame to frame.
 */
#include "game/enemies/ZombieController.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/CAnimationControl.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "game/catalog/ContentNames.h"
#include "game/session/ResMgr.h"
#include "game/vehicle/InputManager.h"

REGISTER_COMPONENT(ZombieController);

namespace {

// PlayOneOf tells the families apart by the address of these vectors, so callers must pass these
// very objects, not copies.
const std::vector<const char*> kIdleFamily = {"idle4", "idle5", "idle7", "idle8", "idle9"};
const std::vector<const char*> kRunFamily = {"run2", "run3", ZombieController::kRun4};

// Each fifth of [0, 1] picks the next idle clip.
const char* IdleFor(float r) {
  if (r < 0.2f) return kIdleFamily[0];
  if (r < 0.4f) return kIdleFamily[1];
  if (r < 0.6f) return kIdleFamily[2];
  if (r < 0.8f) return kIdleFamily[3];
  return kIdleFamily[4];
}

// The shares are uneven: below 0.3 gives run2, up to and including 0.6 gives run3, and the
// remaining 40 percent gives run4.
const char* RunFor(float r) {
  if (r < 0.3f) return kRunFamily[0];
  if (r <= 0.6f) return kRunFamily[1];
  return kRunFamily[2];
}

}  // namespace

void ZombieController::DeclareFields(engine::Fields<ZombieController>& f) {
  f.Add("isIdle", &ZombieController::isIdle);
  f.Add("AnimIdle", &ZombieController::AnimIdle);
  f.Add("moveSpeed", &ZombieController::moveSpeed);
  f.Add("speedOfIdle", &ZombieController::speedOfIdle);
  f.Add("speedOfMove", &ZombieController::speedOfMove);
  f.Add("speedOfChase", &ZombieController::speedOfChase);
  f.Add("speedOfRunAway", &ZombieController::speedOfRunAway);
  f.Add("rotateSpeed", &ZombieController::rotateSpeed);
  f.Add("ZombieName", &ZombieController::ZombieName);
  f.Add("targetDistance", &ZombieController::targetDistance);
}

// Zombies never touch each other (the project's physics settings, content/Config/Physics.json).
void ZombieController::Awake() {
  cAnim = GetComponentInChildren<engine::CAnimationControl>(true);
  mRigid = GetComponent<engine::Rigidbody>();
  if (cAnim) cAnim->WatchPlaying(&playingChanged_);
}

void ZombieController::OnDestroy() {
  // The player was given the address of a member of this object in Awake, so it must let go before
  // the object is gone.
  if (cAnim) cAnim->WatchPlaying(nullptr);
}

void ZombieController::Start() {
  SetCreate();
  DelayExec(kStartDelay, [this] {
    canSumDir = true;
    // Read when the delay ends, not when Start runs, so a value set in the meantime still counts.
    if (isIdle)
      SetDance();
    else
      moveSpeed = speedOfMove;
  });
}

void ZombieController::Update() {
  // Taken before steering because CarryKinematicBody needs the starting point; steering runs first
  // so that the carry uses this frame's velocity.
  const glm::vec3 position = transform().Position();
  UpdateSumDir();
  CarryKinematicBody(position);
}

bool ZombieController::IsPlaying(const char* clip) const {
  const engine::_Animation* playing = cAnim ? cAnim->Playing() : nullptr;
  return playing && playing->name == clip;
}

void ZombieController::Play(const std::string& clip) {
  if (cAnim && !IsPlaying(clip.c_str())) cAnim->CrossFadeAnimation(clip, kCrossFade);
}

// Asked every frame of a walk or an idle: the answer is kept until the player says its clip
// may have changed, so most frames read neither the player nor its clips.
void ZombieController::PlayOneOf(const std::vector<const char*>& family, const char* chosen) {
  if (!cAnim) return;
  // A change of family also forces a new look, since an answer about the idle clips says nothing
  // about the run clips.
  if (playingChanged_ || &family != seenFamily_) {
    playingChanged_ = false;
    seenFamily_ = &family;
    seenInFamily_ = false;
    for (const char* clip : family) seenInFamily_ = seenInFamily_ || IsPlaying(clip);
  }
  // The cached answer is left false here. The player raises playingChanged_ when the clip changes,
  // and the next call then finds the chosen clip in the family.
  if (!seenInFamily_) Play(chosen);
}

void ZombieController::SetCreate() {
  moveSpeed = speedOfIdle;
  Play(kAppearClip);
  ResMgr* loader = ResMgr::Instance();
  engine::GameObject* smoke = loader ? loader->LoadEffect(ContentNames::Effect::kZombieAppearSmoke) : nullptr;
  if (!smoke) return;
  smoke->transform().SetParent(&transform());
  smoke->transform().SetPosition(transform().Position() + glm::vec3(0, kSmokeHeight, 0));
  if (engine::Scene* scene = smoke->GetScene()) scene->Destroy(smoke, kSmokeLifetime);
}

void ZombieController::SetIdle() {
  moveSpeed = speedOfIdle;
  PlayOneOf(kIdleFamily, IdleFor(engine::Random::Range(0.0f, 1.0f)));
}

// Leaves moveSpeed alone, unlike SetIdle and SetRunAway, because SumDir eases it and a fixed value
// here would undo that.
void ZombieController::SetChase() { PlayOneOf(kRunFamily, RunFor(engine::Random::Range(0.0f, 1.0f))); }

void ZombieController::SetDance() { Play(AnimIdle); }

void ZombieController::SetIdle2() {
  moveSpeed = speedOfIdle;
  Play("idle2");
}

// run1 is not in kRunFamily, so a later SetChase fades away from it.
void ZombieController::SetMove() { Play("run1"); }

void ZombieController::SetRunAway() {
  moveSpeed = speedOfRunAway;
  Play("run3");
}

void ZombieController::SetLookAt(const glm::vec3& pos) {
  transform().SetRotation(engine::math::LookRotation(pos - transform().Position(), engine::math::kUp));
}

void ZombieController::SetDirction(float dir) {
  // With rotateSpeed 45, dir 1 and a 0.02 s frame this is 0.9 degrees; a negative dir turns the
  // other way.
  const float degrees = engine::Time::DeltaTime() * rotateSpeed * dir;
  transform().SetRotation(transform().Rotation() * engine::math::AngleAxis(degrees, engine::math::kUp));
}

void ZombieController::SetRotation(engine::Transform* tr) { targetTrans = tr; }

engine::GameObject* ZombieController::NewZombie() {
  auto prefab = engine::Resources::Load(ContentNames::kZombieFolderPrefix + ZombieName);
  if (!prefab) return nullptr;
  engine::GameObject* zombie =
      prefab->Instantiate(transform().Position(), transform().Rotation(), transform().Parent());
  ZombieController* other = zombie ? zombie->GetComponent<ZombieController>() : nullptr;
  if (!other) return zombie;
  // Only these five settings are handed on; the other fields keep what the template gives them.
  other->isIdle = isIdle;
  other->AnimIdle = AnimIdle;
  other->speedOfMove = speedOfMove;
  other->speedOfChase = speedOfChase;
  other->ZombieName = ZombieName;
  return zombie;
}

void ZombieController::SetBodyVelocity(const glm::vec3& v) {
  if (mRigid) mRigid->SetVelocity(v);
}

void ZombieController::CarryKinematicBody(const glm::vec3& position) {
  // A body that is not kinematic is moved by the physics itself, so carrying it here as well would
  // move it twice.
  if (!mRigid || !mRigid->IsKinematic()) return;
  const glm::vec3 v = mRigid->Velocity();
  if (v != glm::vec3(0.0f)) transform().SetPosition(position + v * engine::Time::DeltaTime());
}

// The angle's cosine, worked out as math::Angle does, decides without the arc cosine unless it
// lies within a hair of the limit's cosine; there the angle itself decides, so the answer is
// always Angle's.
bool ZombieController::TurnsOnTheSpot(const glm::vec3& facing, const glm::vec3& heading) {
  constexpr float kLimitCos = 0.866025404f;  // cos(kTurnOnTheSpot)
  constexpr float kUndecided = 1e-3f;        // about 0.1 degrees either side of the limit
  // Ties the cosine written out above to the limit: changing kTurnOnTheSpot stops the build until
  // both agree.
  static_assert(kTurnOnTheSpot == 30);
  const float denom = std::sqrt(glm::dot(facing, facing) * glm::dot(heading, heading));
  if (denom < 1e-15f) return false;  // Angle's zero
  const float c = std::clamp(glm::dot(facing, heading) / denom, -1.0f, 1.0f);
  // A heading 45 degrees off has cosine 0.707 and turns; one 10 degrees off has 0.985 and walks.
  // Neither needs the arc cosine.
  if (c < kLimitCos - kUndecided) return true;
  if (c > kLimitCos + kUndecided) return false;
  return engine::math::Angle(facing, heading) > kTurnOnTheSpot;
}

void ZombieController::UpdateSumDir() {
  if (!canSumDir) return;
  if (isIdle) {
    // Holds a dancing zombie in place without calling SetIdle, which would replace its dance clip.
    SetBodyVelocity(glm::vec3(0.0f));
    return;
  }
  SumDir();
}

void ZombieController::SumDir() {
  const glm::vec3 position = transform().Position();
  const float d = glm::distance(position, target);
  const InputManager* input = InputManager::Instance();
  // One positive speed is enough to keep going. The arrival test also keeps the normalize below
  // from getting a zero vector, and SetIdle resets moveSpeed, so the next walk eases up from
  // speedOfIdle.
  if (d < kArrived || (speedOfMove <= 0 && speedOfChase <= 0) || !input || !input->CanDrift()) {
    SetBodyVelocity(glm::vec3(0.0f));
    SetIdle();
    return;
  }
  const bool behind = isTargetZombie ? d > kLeaderChaseDistance : d > targetDistance;
  const float dt = engine::Time::DeltaTime();
  // Going from 1.5 towards 2.5 in a 0.02 s frame covers a tenth of the gap, giving 1.6.
  moveSpeed = engine::math::Lerp(moveSpeed, behind ? speedOfChase : speedOfMove, dt * kSpeedEase);
  velocity = glm::normalize(target - position) * moveSpeed;
  // Height is dropped after scaling, so a target above or below slows the ground speed: an offset
  // of (3, 4, 0) at speed 2 leaves 1.2 along x.
  velocity.y = 0;
  const glm::quat rotation = transform().Rotation();  // walks the parents: once a frame
  const bool turnOnTheSpot = TurnsOnTheSpot(rotation * engine::math::kForward, velocity);
  transform().SetRotation(engine::math::Nlerp(
      rotation, engine::math::LookRotation(velocity, engine::math::kUp), std::min(dt * kTurnRate, 1.0f)));
  if (turnOnTheSpot) return;
  SetBodyVelocity(velocity);
  SetChase();
}
