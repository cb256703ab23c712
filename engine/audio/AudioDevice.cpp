/*
 * Opens and closes the OpenAL output and publishes it as the current device together with a
 * generation number. AlObject compares that number with its own to tell whether its name still
 * exists. One device can be current at a time; an instance that fails to open keeps null handles,
 * so its gain and pause calls do nothing.
 */
#include "engine/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
AudioDevice* gCurrent = nullptr;
uint32_t gGeneration = 0;
// Keeps counting across closes: after generation 1 closes, the current one is 0 and the next open
// gets 2, so old objects cannot match it.
uint32_t gLastGeneration = 0;

using PauseFunction = void (*)(ALCdevice*);
}  // namespace

AudioDevice::AudioDevice(const std::string& name) {
  if (gCurrent) {
    Log::Error("a second audio device was asked for while one is open; it stays silent");
    return;
  }
  device_ = alcOpenDevice(name.empty() ? nullptr : name.c_str());
  if (device_) context_ = alcCreateContext(device_, nullptr);
  if (!context_ || !alcMakeContextCurrent(context_)) {
    Log::Warning("no sound output could be opened" + (name.empty() ? std::string() : " (\"" + name + "\")") +
                 "; the game runs silently");
    if (context_) alcDestroyContext(context_);
    if (device_) alcCloseDevice(device_);
    context_ = nullptr;
    device_ = nullptr;
    return;
  }
  const ALCchar* spec = alcGetString(device_, ALC_ALL_DEVICES_SPECIFIER);
  if (!spec) spec = alcGetString(device_, ALC_DEVICE_SPECIFIER);
  name_ = spec ? spec : "";
  gCurrent = this;
  gGeneration = ++gLastGeneration;
  Log::Info("sound output: " + name_);
  SetListenerGain(AudioMixer::OutputGain());
}

AudioDevice::~AudioDevice() {
  // An instance that never became current owns no handles and must not disturb the one that did.
  if (gCurrent != this) return;
  gCurrent = nullptr;
  gGeneration = 0;
  // A context has to stop being current before it is destroyed.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

AudioDevice* AudioDevice::Current() { return gCurrent; }
uint32_t AudioDevice::CurrentGeneration() { return gGeneration; }

void AudioDevice::SetListenerGain(float gain) {
  if (IsOpen()) alListenerf(AL_GAIN, gain);
}

void AudioDevice::SetPaused(bool paused) {
  if (!IsOpen() || paused == paused_ || !alcIsExtensionPresent(device_, "ALC_SOFT_pause_device")) return;
  auto fn = reinterpret_cast<PauseFunction>(
      alcGetProcAddress(device_, paused ? "alcDevicePauseSOFT" : "alcDeviceResumeSOFT"));
  if (!fn) return;
  fn(device_);
  paused_ = paused;
}

}  // namespace engine
