/*
 * Polls the kill tally once a frame and lowers the time scale for a counted number of frames after
 * a big kill.
 */
#include "game/feel/HitStop.h"

#include "engine/core/Time.h"
#include "game/feel/JuiceSwitch.h"

REGISTER_COMPONENT(HitStop);

void HitStop::DeclareFields(engine::Fields<HitStop>& f) {
  f.Add("minKills", &HitStop::minKills);
  f.Add("frames", &HitStop::frames);
  f.Add("scale", &HitStop::scale);
}

void HitStop::Update() {
  const int fresh = kills_.TakeNewKills();
  // With frames at 4, Begin sets 4 and the fourth Update after it reaches 0 and restores.
  if (left_ > 0 && --left_ == 0) End();
  if (JuiceSwitch::HitStopOn() && left_ == 0 && fresh >= minKills && frames > 0) Begin();
}

void HitStop::OnDisable() {
  if (left_ > 0) End();
  left_ = 0;
}

void HitStop::Begin() {
  resumeScale_ = engine::Time::TimeScale();
  left_ = frames;
  engine::Time::SetTimeScale(scale * resumeScale_);
}

void HitStop::End() {
  if (engine::Time::TimeScale() == scale * resumeScale_) engine::Time::SetTimeScale(resumeScale_);
}
