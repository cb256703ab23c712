/*
 * Records each request with its time first and then tries to play it, so the record grows even
 * where no device can rumble.
 */
#include "game/services/haptics/Vibrator.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/platform/WebPage.h"

namespace {
// The top of SDL's strength range, used for both the low and the high frequency motor.
constexpr Uint16 kStrength = 0xFFFF;
}  // namespace

Vibrator& Vibrator::Service() {
  static Vibrator vibrator;
  return vibrator;
}

void Vibrator::Vibrate(int64_t milliseconds) {
  // The oldest pulse makes room for the 257th.
  if (pulses_.size() >= kPulsesKept) pulses_.erase(pulses_.begin());
  pulses_.push_back({milliseconds, engine::Time::RealTime()});
  Rumble(milliseconds);
}

void Vibrator::Rumble(int64_t milliseconds) {
#ifdef __EMSCRIPTEN__
  engine::WebPage::Vibrate(static_cast<int>(std::clamp<int64_t>(milliseconds, 0, INT32_MAX)));
  return;
#endif
  if (SDL_WasInit(SDL_INIT_JOYSTICK) == 0) return;
  // Clamped before the cast, as -1 would otherwise wrap to 4294967295 ms.
  const auto duration = static_cast<Uint32>(std::clamp<int64_t>(milliseconds, 0, SDL_MAX_UINT32));
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
    // A device nobody opened yet is opened here and stays open; SDL closes it when its
    // joystick subsystem shuts down.
    if (!pad) pad = SDL_JoystickOpen(i);
    if (pad) SDL_JoystickRumble(pad, kStrength, kStrength, duration);
  }
}
