/*
 * Moves and steers a car, dresses the motion with drift, lean and wheel spin, and finally blows it
 * apart. FixedUpdate keeps the ground flag that Update needs before it eases the speed and drives
 * forward. Rotate takes the steering direction and leads to Turn, then Damp, then Settle, which
 * share currentRotateSpeed and the memory of the last turn. These steps are scaled by the fixed
 * time step, so Rotate must be called once per physics step. ExplodeCar removes the car's own body
 * and gives the parts theirs.
 */
#include "game/vehicle/CarEngine.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include <glm/gtc/constants.hpp>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/tween/Tween.h"
#include "game/catalog/ContentNames.h"
#include "game/sound/AudioManager.h"
#include "game/vehicle/PropMount.h"

REGISTER_COMPONENT(CarEngine);

using engine::Handle;
using engine::Transform;
using engine::math::LerpAngle;
using Child = ContentNames::Child;

namespace {

// A turn rate value r turns the car r × π/180 × 10 degrees per second: the default 200 is about
// 34.9 degrees per second.
constexpr float kTurnScale = glm::pi<float>() / 180.0f * 10.0f;
// The first steering step that reverses the direction resets the turn rate value.
constexpr float kReverseEpsilon = 1e-4f;
// Wheel pass settings while turning and once settled.
constexpr float kTurnSteerRate = 10;
// Multiplied by speed and step in WheelPass: at speed 10 and a step of 0.02 s, a factor of 20
// spins a wheel by 4 per call, and the settled factor of 30 by 6.
constexpr float kTurnSpinFactor = 20;
constexpr float kSettleSteerRate = 5;
constexpr float kSettleSpinFactor = 30;
// The chassis bounce on landing.
constexpr float kSpringLift = 0.3f;
constexpr float kSpringSeconds = 0.3f;

// A clamp that stays defined when a template swaps the bounds: below `lo` gives `lo`.
float ClampTo(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

float LocalYaw(const Transform& t) { return t.LocalEulerAngles().y; }
float LocalRoll(const Transform& t) { return t.LocalEulerAngles().z; }
// Replaces the whole local rotation, so pitch and roll become zero; SetLocalRoll likewise clears
// pitch and yaw. Use them only on parts that turn about a single axis.
void SetLocalYaw(Transform& t, float degrees) { t.SetLocalRotation(engine::math::Euler(0, degrees, 0)); }
void SetLocalRoll(Transform& t, float degrees) { t.SetLocalRotation(engine::math::Euler(0, 0, degrees)); }

AudioManager* Audio() { return AudioManager::Instance(); }

void SetActive(const Handle<engine::GameObject>& o, bool active) {
  if (o) o->SetActive(active);
}

template <class C>
void EnableCollider(const Handle<Transform>& t, bool enable) {
  // An empty handle or a part without this collider type is passed over, so incomplete car models
  // are accepted.
  if (!t) return;
  if (C* c = t->gameObject().GetComponent<C>()) c->SetEnabled(enable);
}

}  // namespace

void CarEngine::DeclareFields(engine::Fields<CarEngine>& f) {
  f.Add("speed", &CarEngine::speed);
  f.Add("rotateSpeed", &CarEngine::rotateSpeed);
  f.Add("rotateMinSpeed", &CarEngine::rotateMinSpeed);
  f.Add("rotateSpeedAdd", &CarEngine::rotateSpeedAdd);
  f.Add("rotateSpeedDec", &CarEngine::rotateSpeedDec);
  f.Add("recorrectSpeed", &CarEngine::recorrectSpeed);
  f.Add("driftAngle", &CarEngine::driftAngle);
  f.Add("leanAngle", &CarEngine::leanAngle);
  f.Add("leanReturnSpeed", &CarEngine::leanReturnSpeed);
  f.Add("chassis", &CarEngine::chassis);
  f.Add("wheels", &CarEngine::wheels);
  f.Add("frontWheels", &CarEngine::frontWheels);
  f.Add("mCenterOfMass", &CarEngine::mCenterOfMass);
}

// ---- Creation and set-up -------------------------------------------------------------------

void CarEngine::Awake() {
  // One drift and one engine loop per car, for its whole life.
  randomDriftIndex = engine::Random::Range(1, 4);
  // The upper bound is exclusive: drift gets 1..3 and the engine 1..2, the indices AudioManager
  // has sounds for.
  randomDriveIndex = engine::Random::Range(1, 3);
}

void CarEngine::Start() {
  thisTransform = &transform();
  mRigidbody = GetComponent<engine::Rigidbody>();
  if (mCenterOfMass && mRigidbody) mRigidbody->SetCenterOfMass(mCenterOfMass->LocalPosition());
  FindChildren();
  // The configured speed becomes the goal and the car starts from rest; Update then eases speed up
  // to TargetSpeed.
  TargetSpeed = speed;
  speed = 0;
}

Transform* CarEngine::FindChild(const char* path) const { return transform().Find(path); }

template <class H>
void CarEngine::FindIfEmpty(H& field, const char* path) {
  // A field that is already set is kept, so the finders can be run again at any time and fill only
  // the gaps.
  if (field) return;
  Transform* t = FindChild(path);
  if constexpr (std::is_same_v<H, Handle<engine::GameObject>>) field = t ? &t->gameObject() : nullptr;
  else field = t;
}

void CarEngine::FindChildren() {
  FindEffects();
  FindIfEmpty(Chasis, Child::kChasis);
  FindIfEmpty(BaseTrans, Child::kBase);
  FindIfEmpty(Prop_DianJu, Child::kPropDianJu);
  FindIfEmpty(Prop_HuoJianPao, Child::kPropHuoJianPao);
  FindIfEmpty(Prop_PengHuoQiL, Child::kPropPengHuoQiL);
  FindIfEmpty(Prop_PengHuoQiR, Child::kPropPengHuoQiR);
}

void CarEngine::FindEffects() {
  FindIfEmpty(TrailRL, Child::kTrailRL);
  FindIfEmpty(TrailRR, Child::kTrailRR);
  FindIfEmpty(TrailFL, Child::kTrailFL);
  FindIfEmpty(TrailFR, Child::kTrailFR);
  FindIfEmpty(Dust, Child::kDust);
}

void CarEngine::FindWheels() {
  // Not part of Start's search: EnableCar and ExplodeCar call this themselves before they use the
  // wheels.
  FindIfEmpty(WheelRL, Child::kWheelRL);
  FindIfEmpty(WheelRR, Child::kWheelRR);
  FindIfEmpty(WheelFL, Child::kWheelFL);
  FindIfEmpty(WheelFR, Child::kWheelFR);
}

// ---- Driving ---------------------------------------------------------------------------------

void CarEngine::SetCanDrive(bool value) {
  canDrive = value;
  CanShowEff(value);
  // Switching on starts no sound here. The engine sound begins with the next Rotate(0), which
  // checks canDrive.
  if (value) return;
  if (AudioManager* audio = Audio()) {
    audio->PlayCarDrift(randomDriftIndex, false);
    audio->PlayCarDrive(randomDriveIndex, false);
  }
}

void CarEngine::CanShowEff(bool _show) {
  for (const auto* o : {&TrailRL, &TrailRR, &TrailFL, &TrailFR, &Dust}) SetActive(*o, _show);
}

void CarEngine::FixedUpdate() { ProbeGround(); }

void CarEngine::ProbeGround() {
  const Transform& t = transform();
  engine::RaycastHit hit;
  // The ray starts kProbeLift above the car's position, so that a car resting on or slightly in
  // the ground still hits it. It follows the car's own down direction, not the world's, so a
  // tipped car probes sideways. Only the "Ground" layer counts.
  isGround = GetScene()->System<engine::PhysicsWorld>().Raycast(
      t.Position() + engine::math::kUp * kProbeLift, t.Up() * -kProbeLength, kProbeLength,
      engine::Layers::Mask({"Ground"}), hit);
}

void CarEngine::Update() {
  // In the air or with driving off, the speed keeps its value and the props are not updated
  // either.
  if (!canDrive || !isGround) return;
  const float dt = engine::Time::DeltaTime();
  // Covers a fraction dt of the remaining gap per frame. From 0 toward 20 with dt 0.02 the speed
  // becomes 0.4, then 0.792, so the gain shrinks as the target nears.
  if (speed != TargetSpeed) speed = engine::math::Lerp(speed, TargetSpeed, dt);
  transform().Translate(engine::math::kForward * (speed * dt), engine::Space::Self);
  if (PropMount* props = Props()) props->UpdateProps();
}

// ---- Props -----------------------------------------------------------------------------------

PropMount* CarEngine::Props() const { return GetComponent<PropMount>(); }

void CarEngine::CreateProp(int propid) {
  // A car without a PropMount reports an error here, whereas ClearProp passes over it silently
  // because there is nothing to clear.
  if (PropMount* props = Props()) props->CreateProp(propid);
  else engine::Log::Error("CarEngine: the car \"" + gameObject().Name() + "\" has no PropMount to carry prop " + std::to_string(propid));
}

void CarEngine::ClearProp() {
  if (PropMount* props = Props()) props->ClearProp();
}

// ---- Steering ----------------------------------------------------------------------------------

void CarEngine::Rotate(float rotateDirection) {
  AudioManager* audio = Audio();
  // Any steering swaps the engine sound for the drift sound; letting go swaps them back, though
  // the engine is heard only while the car may drive.
  if (rotateDirection != 0) {
    Turn(rotateDirection);
    if (audio) {
      audio->PlayCarDrift(randomDriftIndex, true);
      audio->PlayCarDrive(randomDriveIndex, false);
    }
    return;
  }
  if (audio) {
    audio->PlayCarDrift(randomDriftIndex, false);
    if (canDrive) audio->PlayCarDrive(randomDriveIndex, true);
  }
  // The first call after a turn only clears the flag, so damping starts one step after the
  // steering is released.
  if (last) {
    last = false;
    return;
  }
  if (currentRotateSpeed > 0) {
    // Damp negates its factor, so +1 after a left turn gives negative degrees, the same sign Turn
    // used. The car therefore coasts on in the direction it was turning.
    Damp(last_left ? 1.0f : -1.0f);
    return;
  }
  Settle();
}

void CarEngine::Turn(float d) {
  const float step = engine::Time::FixedDeltaTime();
  const float r = RateIncrease(d);
  // With r = 200, d = 1 and a step of 0.02 s this is 200 × 0.02 × 0.1745, about 0.7 degrees per
  // call.
  SwingAboutPivot(r * d * step * kTurnScale);
  // The visible body yaws beyond the car's real heading by up to driftAngle, closing a fraction
  // `step` of the gap per call. Settle later turns what is left into heading.
  if (BaseTrans) SetLocalYaw(*BaseTrans, LerpAngle(LocalYaw(*BaseTrans), driftAngle * d, step));
  if (chassis) SetLocalRoll(*chassis, LerpAngle(LocalRoll(*chassis), leanAngle * d, step));
  // The steer angle is limited to 0..kMaxWheelSteer before the direction gives it its sign, so
  // both sides have the same limit.
  WheelPass(std::min(std::max(driftAngle, 0.0f), kMaxWheelSteer) * d, kTurnSteerRate, kTurnSpinFactor);
  last = true;
  last_left = d < 0;
}

float CarEngine::RateIncrease(float d) {
  // The sum is near zero when the direction flips at equal strength, as from 1 to -1; going from 1
  // to -0.5 gives 0.5 and keeps the rate. lastDir survives a release, so a flip after coasting
  // counts too.
  if (std::abs(lastDir + d) <= kReverseEpsilon) currentRotateSpeed = 0;
  // After a reset the clamp lifts the rate straight to at least rotateMinSpeed, so a new turn
  // answers at once; rotateSpeed caps it.
  currentRotateSpeed = ClampTo(currentRotateSpeed + engine::Time::FixedDeltaTime() * rotateSpeedAdd,
                               rotateMinSpeed, rotateSpeed);
  lastDir = d;
  return currentRotateSpeed;
}

void CarEngine::Damp(float e) {
  const float step = engine::Time::FixedDeltaTime();
  // Stopping at exactly 0 matters: Rotate moves on to Settle only once the rate is no longer
  // positive.
  currentRotateSpeed = std::max(currentRotateSpeed - step * rotateSpeedDec, 0.0f);
  SwingAboutPivot(currentRotateSpeed * e * step * -kTurnScale);
  if (BaseTrans) SetLocalYaw(*BaseTrans, LerpAngle(LocalYaw(*BaseTrans), 0, step * recorrectSpeed));
}

void CarEngine::Settle() {
  const float step = engine::Time::FixedDeltaTime();
  currentRotateSpeed = 0;
  if (BaseTrans) {
    // Whatever drift yaw is left becomes the car's heading.
    transform().SetRotation(BaseTrans->Rotation());
    // The root has just taken over this yaw, so it must be cleared here or it would count twice.
    // With a heading of 90 and a drift of 10, the root goes to 100 and the body to 0, and the car
    // looks unmoved.
    BaseTrans->SetLocalRotation(glm::quat(1, 0, 0, 0));
  }
  if (chassis) SetLocalRoll(*chassis, LerpAngle(LocalRoll(*chassis), 0, step * leanReturnSpeed));
  WheelPass(0, kSettleSteerRate, kSettleSpinFactor);
}

void CarEngine::SwingAboutPivot(float degrees) {
  // Without both of the first two wheels there is no pivot, and the car doesn't turn at all.
  if (wheels.size() < 2 || !wheels[0] || !wheels[1]) return;
  // Turning about the midpoint of these two wheels shifts the root's position as well as its
  // heading.
  const glm::vec3 pivot = (wheels[0]->Position() + wheels[1]->Position()) * 0.5f;
  transform().RotateAround(pivot, engine::math::kUp, degrees);
}

void CarEngine::WheelPass(float steerTarget, float steerRate, float spinFactor) {
  const float step = engine::Time::FixedDeltaTime();
  // The steering wheels must come first in `wheels`. With four wheels, a frontWheels of 2 steers
  // entries 0 and 1, 6 steers all four, and -1 none.
  const int steering = std::clamp(frontWheels, 0, static_cast<int>(wheels.size()));
  for (int i = 0; i < static_cast<int>(wheels.size()); ++i) {
    Transform* wheel = wheels[static_cast<size_t>(i)].Get();
    if (!wheel) continue;
    if (i < steering) SetLocalYaw(*wheel, LerpAngle(LocalYaw(*wheel), steerTarget, step * steerRate));
    // Steering yaws the wheel itself while the spin goes to its child. On one transform,
    // SetLocalYaw would wipe out the spin on each call.
    if (Transform* spinning = wheel->Find(Child::kWheelObject))
      spinning->Rotate({step * speed * spinFactor, 0, 0}, engine::Space::Self);
  }
}

// ---- Landing, display and the wreck ------------------------------------------------------------

void CarEngine::EnableCar(bool _enable) {
  // Looks the parts up itself, so it doesn't depend on Start having run.
  FindIfEmpty(BaseTrans, Child::kBase);
  FindWheels();
  EnableCollider<engine::BoxCollider>(BaseTrans, _enable);
  for (const auto* w : {&WheelRL, &WheelRR, &WheelFL, &WheelFR}) EnableCollider<engine::SphereCollider>(*w, _enable);
}

void CarEngine::DoSpringback() {
  // Looked up afresh even when already set, so the bounce acts on the chassis the car has now.
  Chasis = FindChild(Child::kChasis);
  if (!Chasis) return;
  Transform& body = *Chasis;
  const glm::vec3 rest = body.LocalPosition();
  body.SetLocalPosition(rest + glm::vec3(0, kSpringLift, 0));
  // An earlier tween on this body would otherwise go on moving it against the new one.
  engine::Tween::KillTarget(body);
  engine::Tween::LocalMove(body, rest, kSpringSeconds).SetEase(engine::EaseType::OutBounce);
}

void CarEngine::DestroyEff() {
  // Fills empty fields first, so that effects not yet found are destroyed too. The handles are
  // then reset, and CanShowEff skips them.
  FindEffects();
  for (auto* o : {&TrailRL, &TrailRR, &TrailFL, &TrailFR, &Dust}) {
    if (*o) GetScene()->Destroy(o->Get());
    o->Reset();
  }
}

void CarEngine::ExplodeCar() {
  wrecked = true;
  FindIfEmpty(Chasis, Child::kChasis);
  FindWheels();
  // Used for the chassis collider below when the base has no box; otherwise the base's width and
  // length are taken. The height is 1 in both cases.
  glm::vec3 size(1.0f);
  if (BaseTrans)
    if (auto* box = BaseTrans->gameObject().GetComponent<engine::BoxCollider>()) size = box->Size();
  if (engine::Rigidbody* body = GetComponent<engine::Rigidbody>()) {
    // Off at once so that the pieces' new bodies take their colliders in this very step.
    body->SetEnabled(false);
    GetScene()->Destroy(body);
  }
  const Transform& root = transform();
  if (Chasis) {
    Chasis->gameObject().AddComponent<engine::BoxCollider>()->SetSize({size.x, 1, size.z});
    // The chassis blast is centred kChassisBlastAhead along the car's forward axis, while the
    // wheels below take theirs from the car's own position, so the pieces get different pushes.
    Chasis->gameObject().AddComponent<engine::Rigidbody>()->AddExplosionForce(
        kChassisBlast, root.Position() + root.Forward() * kChassisBlastAhead, kBlastRadius);
  }
  for (const auto* w : {&WheelRL, &WheelRR, &WheelFL, &WheelFR}) {
    // A wheel the model lacks is skipped, and the others still get their own body and push.
    if (!*w) continue;
    (*w)->gameObject().AddComponent<engine::Rigidbody>()->AddExplosionForce(kWheelBlast, root.Position(),
                                                                             kBlastRadius);
  }
}
