#pragma once
// The mixer's exposed parameters. "MasterVolume" is in decibels, from 0 (full) down to -80
// (silent), and scales everything the game plays. Values are kept without a sound device and
// applied when one opens.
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
  // 0 at or below kSilentDecibels.
  static float DecibelsToGain(float decibels);
};

}  // namespace engine
