#pragma once
// The sound output. The platform opens one at start-up; when no output can be opened (no sound
// card, a server without audio) the game carries on silently: every AudioSource still keeps
// its state (playing, time, looping) by the clock, so game logic behaves the same. OpenAL
// objects remember the device they were made under (AlObject) and are never used once it is
// closed.
#include <AL/alc.h>

#include <cstdint>
#include <string>

namespace engine {

class AudioDevice {
 public:
  // Opens the named output, or the default one when `name` is empty.
  explicit AudioDevice(const std::string& name = {});
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // The open device, or null.
  static AudioDevice* Current();
  // Generation of the open device, 0 when there is none; never reused.
  static uint32_t CurrentGeneration();

  bool IsOpen() const { return context_ != nullptr; }
  const std::string& Name() const { return name_; }
  // Holds all sound while the app is in the background, where the output supports it.
  void SetPaused(bool paused);
  void SetListenerGain(float gain);

 private:
  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  std::string name_;
  bool paused_ = false;
};

}  // namespace engine
