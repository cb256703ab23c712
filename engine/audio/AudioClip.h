#pragma once
// A sound: 16-bit mono or stereo samples in memory, loaded from WAV or Ogg Vorbis files
// through the resource layer ("Sounds/Coin" is content/Sounds/Coin.wav or .ogg; any WAV format
// SDL reads is converted) and handed to the sound device on first play. The desktop content is
// WAV; the browser package carries Vorbis, a fifth of the download.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AlObject.h"

namespace engine {

class AudioClip {
 public:
  AudioClip(int channels, int sampleRate, std::vector<int16_t> samples);

  // Null with the reason in `error`.
  static std::shared_ptr<const AudioClip> DecodeWav(const std::string& bytes, std::string& error);
  static std::shared_ptr<const AudioClip> DecodeVorbis(const std::string& bytes, std::string& error);
  // Either, told apart by the file's first bytes.
  static std::shared_ptr<const AudioClip> Decode(const std::string& bytes, std::string& error);

  int Channels() const { return channels_; }
  int SampleRate() const { return rate_; }
  // Seconds at normal pitch.
  float Length() const;
  // The device's buffer for this clip (made on first use); 0 without a device.
  uint32_t Buffer() const;

 private:
  int channels_;
  int rate_;
  std::vector<int16_t> samples_;  // interleaved
  mutable AlObject buffer_;
};

}  // namespace engine
