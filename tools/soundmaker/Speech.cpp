/*
 * Turns a line of text into a Signal by running espeak-ng through the shell and decoding the WAV
 * it writes to standard output. Say screens both strings, drains the pipe and passes the bytes to
 * DecodeWav, which walks the chunks and resamples to kSampleRate. Refused text, a failed run and
 * an unexpected format all end in an empty optional.
 */
#include "tools/soundmaker/Speech.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace soundmaker {

namespace {

// Little-endian, built from the top byte down: hex 22 56 00 00 gives 0x5622, or 22050. Callers
// must check that the bytes exist.
uint32_t ReadU32(const std::string& bytes, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(bytes[at + static_cast<size_t>(i)]);
  return v;
}

uint16_t ReadU16(const std::string& bytes, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | (static_cast<uint8_t>(bytes[at + 1]) << 8));
}

// Both strings become part of a shell command, so quotes, dollar signs and backticks are refused.
bool SafeText(const std::string& text) {
  for (char c : text) {
    if (!(std::isalnum(static_cast<unsigned char>(c)) || std::strchr(" !?.,-+", c))) return false;
  }
  return true;
}

}  // namespace

std::optional<Signal> Speech::Say(const std::string& text, const std::string& voice, int wordsPerMinute, int pitch) {
  if (!SafeText(text) || !SafeText(voice)) return std::nullopt;
  const std::string command = "espeak-ng -v " + voice + " -s " + std::to_string(wordsPerMinute) + " -p " +
                              std::to_string(pitch) + " --stdout \"" + text + "\" 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return std::nullopt;
  std::string bytes;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) bytes.append(buffer, n);
  // popen succeeds once the shell starts, so a missing espeak-ng shows only here, as a nonzero
  // status.
  if (pclose(pipe) != 0) return std::nullopt;
  return DecodeWav(bytes);
}

std::optional<Signal> Speech::DecodeWav(const std::string& bytes) {
  // espeak-ng streams a 16-bit mono WAV whose sizes are placeholders, so the audio is taken
  // from the data chunk to the end of the stream.
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return std::nullopt;
  uint32_t rate = 0;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const uint32_t size = ReadU32(bytes, at + 4);
    if (bytes.compare(at, 4, "fmt ") == 0 && at + 24 <= bytes.size()) {
      if (ReadU16(bytes, at + 8) != 1 || ReadU16(bytes, at + 10) != 1 || ReadU16(bytes, at + 22) != 16) {
        return std::nullopt;
      }
      rate = ReadU32(bytes, at + 12);
    } else if (bytes.compare(at, 4, "data") == 0) {
      // Without a rate the samples cannot be resampled, so a data chunk ahead of the format chunk
      // is refused.
      if (rate == 0) return std::nullopt;
      std::vector<float> samples;
      for (size_t i = at + 8; i + 1 < bytes.size(); i += 2) {
        samples.push_back(static_cast<float>(static_cast<int16_t>(ReadU16(bytes, i))) / 32768.0f);
      }
      if (samples.empty()) return std::nullopt;
      Signal speech(std::move(samples));
      // Speed serves as the resampler: a 44100 Hz stream gets ratio 2 and half the samples, which
      // keeps its pitch and length.
      speech.Speed(static_cast<float>(rate) / kSampleRate);
      return speech;
    }
    // Chunks are padded to even lengths: one of 5 bytes advances 8 + 5 + 1 = 14.
    at += 8 + size + (size & 1u);
  }
  return std::nullopt;
}

}  // namespace soundmaker
