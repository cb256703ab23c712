/*
 * Drives a clown zombie from its jump to endless wandering, one step per Update. Awake caches the
 * parts and turns hits off; Start plays the jump and schedules BeginWandering, which turns hits on
 * and, for a walking clown, opens the CanMove gate. UpdateMove then alternates between running to
 * target and waiting there, while SetTarget draws each new point from origin. Clip requests go
 * through Play, which ignores a clip already playing, so they can be repeated every frame.
 */
#include "game/enemies/ZombieClownController.h"

#include "engine/anim/CAnimationControl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "game/catalog/ContentNames.h"
#include "game/enemies/Zombie.h"
#include "game/session/ResMgr.h"
#include "game/session/Session.h"

REGISTER_COMPONENT(ZombieClownController);

void ZombieClownController::DeclareFields(engine::Fields<ZombieClownController>& f) {
  f.Add("isIdle", &ZombieClownController::isIdle);
  f.Add("AnimIdle", &ZombieClownController::AnimIdle);
  f.Add("moveSpeed", &ZombieClownController::moveSpeed);
  f.Add("runRadius", &ZombieClownController::runRadius);
  f.Add("idleTime", &ZombieClownController::idleTime);
}

void ZombieClownController::Awake() {
  mController = GetComponent<engine::CharacterController>();
  mAnim = GetComponentInChildren<engine::CAnimationControl>(true);
  mZombie = GetComponent<Zombie>();
  origin = transform().Position();
  // Has to follow the lookups above: SetHittable skips a null mController or mZombie, so an
  // earlier call would leave both switched on.
  SetHittable(false);
}

void ZombieClownController::Start() {
  ResMgr* loader = ResMgr::Instance();
  if (engine::GameObject* eff = loader ? loader->LoadEffect(ContentNames::Effect::kClownIdle) : nullptr) {
    eff->transform().SetParent(&transform());
    eff->transform().SetPosition(transform().Position());
    IdleEff = eff;
  }
  SetCreate();
  DelayExec(kAppearSeconds, [this] { BeginWandering(); });
}

void ZombieClownController::BeginWandering() {
  SetHittable(true);
  if (isIdle) {
    SetDance();
    ShowIdleEff(true);
    return;
  }
  SetMove();
  // UpdateMove returns early until this is set, so the zero target from the header is not chased
  // during the jump.
  CanMove = true;
  SetTarget();
  ShowIdleEff(false);
}

void ZombieClownController::Update() {
  if (!isIdle && moveSpeed > 0) {
    ShowIdleEff(false);
    UpdateMove();
  } else {
    ShowIdleEff(true);
    SetIdle();
    StandStill();
  }
  UpdateVisible();
}

void ZombieClownController::SetCreate() { Play("jump1"); }

void ZombieClownController::SetIdle() {
  // The integer Range leaves out its upper bound, so k is 0 or 1. An idle clip already playing is
  // kept, or the draw made each frame would keep switching clips.
  const int k = engine::Random::Range(0, 2);
  if (IsPlaying("idle1") || IsPlaying("idle2")) return;
  Play(k == 1 ? "idle2" : "idle1");
}

void ZombieClownController::SetMove() { Play("run1"); }

void ZombieClownController::SetDance() { Play(AnimIdle); }

// The wander area is the square from `origin` to `origin` + (runRadius, 0, runRadius).
void ZombieClownController::SetTarget() {
  const float u = engine::Random::Range(0.0f, runRadius);
  const float v = engine::Random::Range(0.0f, runRadius);
  target = origin + glm::vec3(u, 0, v);
}

void ZombieClownController::UpdateMove() {
  if (!CanMove) return;
  const glm::vec3 position = transform().Position();
  if (glm::distance(position, target) < kArrived) {
    ShowIdleEff(true);
    StandStill();
    SetIdle();
    idleTimer += engine::Time::DeltaTime();
    if (idleTimer > idleTime) {
      idleTimer = 0;
      SetTarget();
    }
    return;
  }
  glm::vec3 toTarget = target - position;
  toTarget.y = 0;
  // Straight above or below its point: nowhere to run to along the ground.
  if (glm::length(toTarget) < 1e-6f) return;
  velocity = glm::normalize(toTarget) * moveSpeed;
  const float off = engine::math::Angle(transform().Forward(), velocity);
  // The share of the turn made this frame: 0.02 s gives 0.2, and from 0.1 s up the clamp finishes
  // the turn instead of overshooting.
  const float t = glm::clamp(engine::Time::DeltaTime() * kTurnRate, 0.0f, 1.0f);
  transform().SetRotation(engine::math::Nlerp(transform().Rotation(), engine::math::LookRotation(velocity), t));
  // The angle dates from before this frame's turn. Above the limit the frame ends without Move or
  // the run clip, so an idle clip plays on while the clown turns.
  if (off > kTurnOnTheSpot) return;
  ShowIdleEff(false);
  if (mController) mController->Move(velocity * engine::Time::DeltaTime());
  SetMove();
  idleTimer = 0;
}

void ZombieClownController::UpdateVisible() {
  // The timer starts at 2, so the first Update checks at once.
  timerVisible += engine::Time::DeltaTime();
  if (timerVisible <= kArrowCheckSeconds) return;
  timerVisible = 0;
  Session* session = Session::Instance();
  if (!session) return;
  engine::GameObject* car = session->GetGameCar();
  if (!car) {
    session->HideTargetArrow(gameObject());
    return;
  }
  // Only ground distance counts, and the vector is normalized only when longer than 20, so it
  // cannot be zero there.
  const glm::vec3 toClown = transform().Position() - car->transform().Position();
  if (glm::length(glm::vec2(toClown.x, toClown.z)) > kArrowDistance)
    session->ShowTargetArrow(gameObject(), glm::normalize(glm::vec2(toClown.x, toClown.z)), 1);
  else
    session->HideTargetArrow(gameObject());
}

bool ZombieClownController::IsPlaying(const std::string& clip) const {
  const engine::_Animation* playing = mAnim ? mAnim->Playing() : nullptr;
  return playing && playing->name == clip;
}

void ZombieClownController::Play(const std::string& clip) {
  if (mAnim && !IsPlaying(clip)) mAnim->CrossFadeAnimation(clip, kCrossFade);
}

void ZombieClownController::SetHittable(bool on) {
  if (mController) mController->SetEnabled(on);
  if (auto* contact = GetComponent<engine::CapsuleCollider>()) contact->SetEnabled(on);
  if (mZombie) mZombie->SetEnabled(on);
}

void ZombieClownController::ShowIdleEff(bool show) {
  if (engine::GameObject* eff = IdleEff.Get(); eff && eff->ActiveSelf() != show) eff->SetActive(show);
}

// Gravity only: the character collider keeps the clown on the ground while it stands.
void ZombieClownController::StandStill() {
  // The Enabled test matters in the first second, when Update already calls this for a standing
  // clown whose collider is still off.
  if (mController && mController->Enabled()) mController->Move(glm::vec3(0.0f));
}
