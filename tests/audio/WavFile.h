#pragma once
// Writes small PCM WAV files in memory for the audio tests.
#include <cstdint>
#include <string>

namespace audio_test {

class WavFile {
 public:
  // A tone of `seconds`, with `bits` 8, 16 or 32 (float) per sample.
  static std::string Tone(float seconds, int channels = 1, int rate = 22050, int bits = 16);
};

}  // namespace audio_test
