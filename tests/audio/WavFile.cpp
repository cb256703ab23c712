/*
 * Builds a complete WAV file in a string: the samples of a 440 Hz sine come first, because the
 * header in front of them must state their size.
 */
#include "tests/audio/WavFile.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace audio_test {
namespace {
// Appends the low `bytes` bytes of `v`, lowest first, as WAV requires: 16 in 4 bytes becomes 10 00
// 00 00 in hex.
void Put(std::string& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
}  // namespace

std::string WavFile::Tone(float seconds, int channels, int rate, int bits) {
  const int frames = static_cast<int>(seconds * static_cast<float>(rate));
  std::string data;
  for (int f = 0; f < frames; ++f) {
    const float s = 0.5f * std::sin(6.2831853f * 440.0f * static_cast<float>(f) / static_cast<float>(rate));
    for (int c = 0; c < channels; ++c) {
      if (bits == 8) {
        // 8-bit WAV samples are unsigned around 128, so a half-scale tone runs from 64 to 191.
        Put(data, static_cast<uint32_t>(128 + s * 127), 1);
      } else if (bits == 16) {
        Put(data, static_cast<uint16_t>(static_cast<int16_t>(s * 32767)), 2);
      } else {
        uint32_t u;
        std::memcpy(&u, &s, 4);
        Put(data, u, 4);
      }
    }
  }
  const int bytesPerSample = bits / 8;
  std::string out = "RIFF";
  // The size leaves out the first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the data
  // chunk's header make 36.
  Put(out, static_cast<uint32_t>(36 + data.size()), 4);
  out += "WAVEfmt ";
  Put(out, 16, 4);
  Put(out, bits == 32 ? 3 : 1, 2);  // IEEE float or PCM
  Put(out, static_cast<uint32_t>(channels), 2);
  Put(out, static_cast<uint32_t>(rate), 4);
  Put(out, static_cast<uint32_t>(rate * channels * bytesPerSample), 4);
  Put(out, static_cast<uint32_t>(channels * bytesPerSample), 2);
  Put(out, static_cast<uint32_t>(bits), 2);
  out += "data";
  Put(out, static_cast<uint32_t>(data.size()), 4);
  return out + data;
}

}  // namespace audio_test
