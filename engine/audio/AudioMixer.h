#pragma once
// The mixer's exposed parameters. "MasterVolume" is in decibels, from 0 (full) down to -80
// (silent), and scales everything the game plays. Values are kept without a sound device and
// applied when one opens. Muting silences the output on top of that, leaving MasterVolume as it
// is (a full-screen advert holds the game's sound this way while it plays).
#include <string_view>

namespace engine {

class AudioMixer {
 public:
  static constexpr std::string_view kMasterVolume = "MasterVolume";
  static constexpr float kSilentDecibels = -80;
  static constexpr float kMaxDecibels = 20;

  // False (and a warning) for a parameter the mixer does not have.
  static bool SetFloat(std::string_view name, float value);
  static bool GetFloat(std::string_view name, float& value);
  // MasterVolume as a linear gain.
  static float MasterGain();
  static void SetMuted(bool muted);
  static bool Muted();
  // What the output plays at: MasterGain, or 0 while muted.
  static float OutputGain();
  // 0 at or below kSilentDecibels.
  static float DecibelsToGain(float decibels);
};

}  // namespace engine
