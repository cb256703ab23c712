/*
 * Turns new kills and a fresh wreck into one strength, which decays in real time and scales a
 * two-wave offset of the camera's lens shift. LateUpdate collects the events, passes them to Kick
 * and lets Apply write the picture, relative to the framing stored in Start.
 */
#include "game/feel/CameraShake.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/feel/JuiceSwitch.h"
#include "game/flow/MainManager.h"
#include "game/vehicle/CarEngine.h"

REGISTER_COMPONENT(CameraShake);

void CameraShake::DeclareFields(engine::Fields<CameraShake>& f) {
  f.Add("perKill", &CameraShake::perKill);
  f.Add("onWreck", &CameraShake::onWreck);
  f.Add("maxStrength", &CameraShake::maxStrength);
  f.Add("decay", &CameraShake::decay);
  f.Add("frequency", &CameraShake::frequency);
}

void CameraShake::Start() {
  camera_ = GetComponent<engine::Camera>();
  if (!camera_) engine::Log::Error("CameraShake on \"" + gameObject().Name() + "\" has no Camera to shake");
  if (camera_) framing_ = camera_->lensShift;
}

void CameraShake::LateUpdate() {
  // Both events are taken before the switch is tested, so those that happen while it is off are
  // used up and do not burst out as one shake later.
  const int fresh = kills_.TakeNewKills();
  const bool wreck = CarJustWrecked();
  if (!JuiceSwitch::On() || !camera_) return;
  Kick(perKill * static_cast<float>(fresh) + (wreck ? onWreck : 0.0f));
  Apply(engine::Time::UnscaledDeltaTime());
}

// From 0.06, three kills at 0.012 ask for 0.096 and get the cap of 0.07. A negative amount counts
// as 0.
void CameraShake::Kick(float amount) { strength_ = std::min(maxStrength, strength_ + std::max(0.0f, amount)); }

bool CameraShake::CarJustWrecked() {
  const MainManager* session = MainManager::Instance();
  const auto* car = session ? dynamic_cast<const CarEngine*>(session->mCarEngine.Get()) : nullptr;
  const bool now = car && car->IsWrecked();
  // True only on the frame the car turns wrecked. Without a session or car wrecked_ falls back to
  // false, so a later wreck counts again.
  const bool fresh = now && !wrecked_;
  wrecked_ = now;
  return fresh;
}

void CameraShake::Apply(float seconds) {
  clock_ += seconds;
  // The exponential makes the fall independent of frame rate: with decay 7, 0.1 s leaves about
  // half the strength, in one step or ten.
  strength_ *= std::exp(-decay * seconds);
  // The exponential only approaches 0; the cut-off lets the picture come to rest exactly on
  // framing_.
  if (strength_ < 1e-4f) strength_ = 0;
  // Two wobbles at unrelated rates, so the picture wanders instead of sliding on a line.
  const float phase = clock_ * frequency * 6.2831853f;
  camera_->lensShift = framing_ + strength_ * glm::vec2(std::sin(phase), std::sin(phase * 1.37f + 1.1f));
}
