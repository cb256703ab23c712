/*
 * Turns float samples into 16-bit integers and stores them as a RIFF file. Quantise produces the
 * samples that Write takes. Write builds the whole file in memory through LittleEndian, which
 * fixes the byte order whatever the host's, and sends it to disk in one call. Chunk sizes go in
 * ahead of their contents, so they must agree with the fields appended after them.
 */
#include "tools/soundmaker/WavFile.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>

namespace soundmaker {

namespace {

class LittleEndian {
 public:
  // The array length of five counts the literal's closing zero, which is left out of the file.
  void Tag(const char (&tag)[5]) { bytes_.insert(bytes_.end(), tag, tag + 4); }
  void U16(uint16_t v) {
    for (int i = 0; i < 2; ++i) bytes_.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  }
  void U32(uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  }
  const std::vector<char>& Bytes() const { return bytes_; }

 private:
  std::vector<char> bytes_;
};

}  // namespace

// Scaling by 32767 keeps both ends symmetric: -1 gives -32767, and 0.5 gives 16383.5, which rounds
// away from zero to 16384.
std::vector<int16_t> WavFile::Quantise(const Signal& signal) {
  std::vector<int16_t> out;
  out.reserve(signal.Size());
  for (float s : signal.Samples())
    out.push_back(static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)));
  return out;
}

uintmax_t WavFile::Write(const std::filesystem::path& file, const std::vector<int16_t>& samples, bool loop) {
  const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
  // Nine 32-bit fields, then six more for the one loop record.
  constexpr uint32_t kSamplerBytes = 36 + 24;
  LittleEndian w;
  w.Tag("RIFF");
  // Counts all that follows this field: 100 samples give 4 + 24 + 208 = 236, or 304 with the loop
  // chunk.
  w.U32(4 + (8 + 16) + (8 + dataBytes) + (loop ? 8 + kSamplerBytes : 0));
  w.Tag("WAVE");
  w.Tag("fmt ");
  w.U32(16);
  w.U16(1);  // PCM
  w.U16(1);  // mono
  w.U32(kSampleRate);
  w.U32(kSampleRate * 2);
  w.U16(2);
  w.U16(16);
  w.Tag("data");
  w.U32(dataBytes);
  for (int16_t s : samples) w.U16(static_cast<uint16_t>(s));
  if (loop) {
    w.Tag("smpl");
    w.U32(kSamplerBytes);
    w.U32(0);                                          // manufacturer
    w.U32(0);                                          // product
    w.U32(1000000000u / kSampleRate);                  // sample period, ns
    w.U32(60);                                         // unity note
    w.U32(0);                                          // pitch fraction
    w.U32(0);                                          // SMPTE format
    w.U32(0);                                          // SMPTE offset
    w.U32(1);                                          // one loop
    w.U32(0);                                          // no extra sampler data
    w.U32(0);                                          // cue point id
    w.U32(0);                                          // forward loop
    w.U32(0);                                          // first sample
    w.U32(static_cast<uint32_t>(samples.size() - 1));  // last sample, inclusive
    w.U32(0);                                          // fraction
    w.U32(0);                                          // repeat forever
  }
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(w.Bytes().data(), static_cast<std::streamsize>(w.Bytes().size()));
  // A failed open turns the write into a no-op and leaves the stream failed, so this one test
  // covers both.
  if (!out) throw std::runtime_error("cannot write " + file.string());
  return w.Bytes().size();
}

}  // namespace soundmaker
