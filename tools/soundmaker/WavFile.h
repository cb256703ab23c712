#pragma once
// Writes a finished clip as a 16-bit mono PCM WAV. A loop also gets a sampler ("smpl") chunk
// after its audio with one forward loop over the whole clip, so audio loaders that read loop
// points can repeat it by themselves.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "tools/soundmaker/Signal.h"

namespace soundmaker {

class WavFile {
 public:
  // Rounds to 16 bits; samples are expected within (-1, 1) and clamped to full scale.
  static std::vector<int16_t> Quantise(const Signal& signal);
  // Returns the file's size in bytes; throws std::runtime_error when it cannot be written.
  static uintmax_t Write(const std::filesystem::path& file, const std::vector<int16_t>& samples, bool loop);
};

}  // namespace soundmaker
