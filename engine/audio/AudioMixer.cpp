/*
 * Keeps the master volume in decibels and the mute flag as global state, and sends the resulting
 * gain to the open device after each change. Without a device the values just wait, and
 * AudioDevice reads OutputGain when it opens.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
float gMasterDecibels = 0;
bool gMuted = false;

void ApplyToDevice() {
  if (AudioDevice* device = AudioDevice::Current()) device->SetListenerGain(AudioMixer::OutputGain());
}
}  // namespace

float AudioMixer::DecibelsToGain(float decibels) {
  // The formula alone would give 0.0001 at -80 dB, so silence needs its own case. Above it, -20 dB
  // gives 0.1 and 20 dB gives 10.
  if (decibels <= kSilentDecibels) return 0;
  return std::pow(10.0f, std::min(decibels, kMaxDecibels) / 20.0f);
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
  if (name != kMasterVolume) {
    Log::Warning("the audio mixer has no parameter \"" + std::string(name) + "\"");
    return false;
  }
  gMasterDecibels = std::clamp(value, kSilentDecibels, kMaxDecibels);
  ApplyToDevice();
  return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) {
  if (name != kMasterVolume) return false;
  value = gMasterDecibels;
  return true;
}

float AudioMixer::MasterGain() { return DecibelsToGain(gMasterDecibels); }

void AudioMixer::SetMuted(bool muted) {
  gMuted = muted;
  ApplyToDevice();
}

bool AudioMixer::Muted() { return gMuted; }

float AudioMixer::OutputGain() { return gMuted ? 0.0f : MasterGain(); }

}  // namespace engine
