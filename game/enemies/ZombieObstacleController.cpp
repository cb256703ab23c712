/*
 * Takes one robot from its appearance, through a delayed activation, to a choice each frame
 * between standing, walking to its target and swinging at the car. Start schedules Activate, which
 * sets canSumDir; until then UpdateSumDir returns at once. A swing leads through the delay in
 * CheckCar to GripCar, which looks at the session and the grip's surroundings afresh before it
 * wrecks anything. The target is written from outside, by ZombieObstacleGroup.
 */
#include "game/enemies/ZombieObstacleController.h"

#include <algorithm>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/enemies/ZombieObstacle.h"
#include "game/session/ResMgr.h"
#include "game/session/Session.h"
#include "game/sound/AudioManager.h"
#include "game/vehicle/CarFire.h"
#include "game/vehicle/InputManager.h"

REGISTER_COMPONENT(ZombieObstacleController);

void ZombieObstacleController::DeclareFields(engine::Fields<ZombieObstacleController>& f) {
  f.Add("isIdle", &ZombieObstacleController::isIdle);
  f.Add("moveSpeed", &ZombieObstacleController::moveSpeed);
  f.Add("speedOfIdle", &ZombieObstacleController::speedOfIdle);
  f.Add("speedOfMove", &ZombieObstacleController::speedOfMove);
  f.Add("speedOfChase", &ZombieObstacleController::speedOfChase);
  f.Add("speedOfRunAway", &ZombieObstacleController::speedOfRunAway);
  f.Add("rotateSpeed", &ZombieObstacleController::rotateSpeed);
  f.Add("targetDistance", &ZombieObstacleController::targetDistance);
  f.Add("DieEff", &ZombieObstacleController::DieEff);
}

void ZombieObstacleController::Awake() {
  origin = transform().LocalPosition();
  mController = GetComponent<engine::CharacterController>();
  // Off until Activate: Move tests Enabled(), so the robot cannot be walked while it is still
  // appearing.
  if (mController) mController->SetEnabled(false);
  mAnim = GetComponent<engine::ClipPlayer>();
}

void ZombieObstacleController::Start() {
  carPos = transform().Find(ContentNames::Child::kRobotGrip);
  SetCreate();
  DelayExec(kAppearSeconds, [this] { Activate(); });
}

void ZombieObstacleController::Update() { UpdateSumDir(); }

void ZombieObstacleController::Activate() {
  if (mController) mController->SetEnabled(true);
  canSumDir = true;
  moveSpeed = speedOfMove;
  LightFootRing();
}

void ZombieObstacleController::LightFootRing() {
  ResMgr* loader = ResMgr::Instance();
  engine::GameObject* ring = loader ? loader->LoadEffect(ContentNames::Effect::kRobotRing) : nullptr;
  if (!ring) return;
  ring->transform().SetParent(&transform());
  // The world pose is set after the parent, so the ring starts exactly on the robot whatever pose
  // it was loaded with, and then follows it.
  ring->transform().SetPositionAndRotation(transform().Position(), transform().Rotation());
  ring->SetActive(true);
}

void ZombieObstacleController::Play(const char* clip) {
  // The walking and idling paths ask for their clip again on every frame; without the IsPlaying
  // test each request would start the cross-fade over.
  if (mAnim && !mAnim->IsPlaying(clip)) mAnim->CrossFade(clip);
}

void ZombieObstacleController::SetCreate() {
  moveSpeed = speedOfIdle;
  Play(kAppearClip);
}

void ZombieObstacleController::SetIdle() {
  moveSpeed = speedOfIdle;
  if (mAnim && mAnim->IsPlaying(kAttackClip)) return;
  Play(kIdleClip);
}

void ZombieObstacleController::SetChase() { Play(kRunClip); }

void ZombieObstacleController::SetAttack() {
  // Makes one swing out of many frames: this is called on each frame the car stays in reach, but
  // only the call that starts the clip can schedule a grip check. Without a clip player there is
  // neither swing nor check.
  if (!mAnim || mAnim->IsPlaying(kAttackClip)) return;
  mAnim->CrossFade(kAttackClip);
  const Session* session = Session::Instance();
  if (session && !session->GetIsStopGame()) CheckCar();
}

void ZombieObstacleController::CheckCar() {
  DelayExec(kGripDelay, [this] { GripCar(); });
}

void ZombieObstacleController::GripCar() {
  const engine::Transform* grip = carPos.Get();
  if (!grip) return;
  const uint32_t mask = engine::PhysicsLayers::LayerBit(engine::PhysicsLayers::NameToLayer(kCarLayer));
  const auto hits = GetScene()->System<engine::PhysicsWorld>().OverlapSphere(grip->Position(), kGripRadius, mask);
  Session* session = Session::Instance();
  // The session is asked again because the run may have stopped in the 0.8 s since SetAttack
  // looked; leaving here keeps a loss from being reported twice.
  if (hits.empty() || !session || session->GetIsStopGame()) return;
  engine::GameObject& car = hits.front()->gameObject();
  if (!car.CompareTag(ZombieObstacle::kCarTag)) return;
  LoadDieEff(car.transform());
  ZombieObstacle::WreckCar(*session);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayObstacleAttack();
}

void ZombieObstacleController::LoadDieEff(engine::Transform& trans) const { CarFire::Attach(DieEff, trans); }

void ZombieObstacleController::UpdateOrigin() { transform().SetLocalPosition(origin); }

void ZombieObstacleController::Move(const glm::vec3& v) {
  if (mController && mController->Enabled()) mController->Move(v * engine::Time::DeltaTime());
}

float ZombieObstacleController::TurnTowards(const glm::vec3& direction) {
  const glm::quat rotation = transform().Rotation();
  // Measured before the turn, so the frame that brings the robot within 30 degrees still returns
  // the older, larger angle, and the walk or swing begins a frame later.
  const float a = engine::math::Angle(rotation * engine::math::kForward, direction);
  // At 60 frames a second t is about 0.17 of the remaining turn. The cap keeps a frame longer than
  // 0.1 s from turning past the direction.
  const float t = std::min(engine::Time::DeltaTime() * kTurnRate, 1.0f);
  transform().SetRotation(engine::math::Nlerp(rotation, engine::math::LookRotation(direction, engine::math::kUp), t));
  return a;
}

void ZombieObstacleController::UpdateSumDir() {
  if (!canSumDir) return;
  const InputManager* input = InputManager::Instance();
  if (!input || !input->CanDrift()) {
    // A zero move instead of none, so that gravity still acts on a standing robot.
    Move(glm::vec3(0.0f));
    SetIdle();
    return;
  }
  const Session* session = Session::Instance();
  const engine::GameObject* car = session ? session->GetGameCar() : nullptr;
  if (!car) return;
  glm::vec3 toCar = car->transform().Position() - transform().Position();
  // Height is dropped so that a car higher or lower neither counts as farther away nor tilts the
  // robot as it turns.
  toCar.y = 0;
  const float dist = glm::length(toCar);
  if (dist > kReach || session->GetIsStopGame()) {
    SumDir();
    return;
  }
  // Returning here moves nothing and leaves the current clip playing, so the robot turns where it
  // stands.
  if (TurnTowards(toCar) > kTurnOnTheSpot) return;
  Move(glm::vec3(0.0f));
  // Idle comes before the attack: SetIdle leaves a running swing alone, and a new swing then
  // cross-fades over the idle clip.
  SetIdle();
  if (dist < kReach) SetAttack();
}

void ZombieObstacleController::SumDir() {
  const glm::vec3 position = transform().Position();
  const float d = glm::distance(position, target);
  // The distance test also protects the normalize below, which has no direction to give when the
  // robot stands exactly on its target.
  if (d < kArrived || (speedOfMove <= 0 && speedOfChase <= 0)) {
    Move(glm::vec3(0.0f));
    SetIdle();
    CountIdleSound();
    return;
  }
  const float dt = engine::Time::DeltaTime();
  // With targetDistance 1, a robot 3 units away wants 2.5 and one 0.5 away wants 1.5, so a
  // straggler hurries and slows as it closes in.
  const float wanted = d > targetDistance ? speedOfChase : speedOfMove;
  // Covers a twelfth of the gap per frame at 60 frames a second: from 1.5 towards 2.5 the first
  // step gives about 1.58. SetIdle puts moveSpeed back to speedOfIdle, so a walk after a stop
  // eases up from there.
  moveSpeed = engine::math::Lerp(moveSpeed, wanted, dt * kSpeedEase);
  velocity = glm::normalize(target - position) * moveSpeed;
  velocity.y = 0;
  if (TurnTowards(velocity) > kTurnOnTheSpot) return;
  Move(velocity);
  SetChase();
  CountFootstep();
}

void ZombieObstacleController::CountIdleSound() {
  // Starts at 4, the threshold itself, so the hum sounds on the first idle frame. Walking pauses
  // the count and does not reset it.
  IdleTimer += engine::Time::DeltaTime();
  if (IdleTimer <= kIdleSoundSeconds) return;
  IdleTimer = 0;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayObstacleIdle(true);
}

void ZombieObstacleController::CountFootstep() {
  WalkTimer += engine::Time::DeltaTime();
  if (WalkTimer <= kWalkSoundSeconds) return;
  WalkTimer = 0;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayObstacleWalk(WalkIndex);
  // Alternates 1, 2, 1, 2, so that successive footsteps ask for different sounds.
  WalkIndex = WalkIndex == 1 ? 2 : 1;
}
