/*
 * Funnels the sized pulses through the switch test and then the spacing test before they reach the
 * shared Vibrator. Calling Vibrate directly skips the switch but not the spacing.
 */
#include "game/services/haptics/VibrateHD.h"

#include "engine/core/Time.h"
#include "game/services/haptics/Vibrator.h"
#include "game/session/Global.h"

float VibrateHD::lastTActionTime = 0;

void VibrateHD::SwitchedVibrate(int64_t tm) {
  if (Global::Instance().IsVibrateOn()) Vibrate(tm);
}

void VibrateHD::SmallVibrate() { SwitchedVibrate(50); }
void VibrateHD::MediumVibrate() { SwitchedVibrate(80); }
void VibrateHD::LargeVibrate() { SwitchedVibrate(100); }
void VibrateHD::SuperLargeVibrate() { SwitchedVibrate(150); }

void VibrateHD::Vibrate(int64_t tm) {
  const auto now = static_cast<float>(engine::Time::RealTime());
  // With the last pulse at 5.00 s, a request at 5.06 is dropped and one at 5.12 is sent.
  if (now - lastTActionTime < kSpacingSeconds) return;
  lastTActionTime = now;
  Vibrator::Service().Vibrate(tm);
}

void VibrateHD::HandelVibrate() {
  if (Global::Instance().IsVibrateOn()) Vibrator::Service().VibrateDefault();
}

// A kept time of 300 would make the difference negative on a restarted clock and block pulses
// until it passed 300.1.
void VibrateHD::Reset() { lastTActionTime = 0; }
