// The generated sound set: every clip the game's name list asks for exists as a well-formed,
// audible, click-free 16-bit WAV at a common loudness; loops join seamlessly; the whole set
// keeps to its size budget; and the sound maker itself refuses lists it cannot honour.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kNamesFile = fs::path(DD_CONTENT_DIR) / "Sound" / "names.json";
const fs::path kSoundDir = fs::path(DD_GENERATED_CONTENT_DIR) / "Sound";
// The build puts each tool under <build>/tools/<tool>/, beside the generated content root.
const fs::path kSoundMaker = fs::path(DD_GENERATED_CONTENT_DIR).parent_path() / "tools" / "soundmaker" / "soundmaker";

struct ListedClip {
  std::string name;
  bool loop = false;
};

struct Wav {
  uint16_t format = 0;
  uint16_t channels = 0;
  uint32_t rate = 0;
  uint16_t bits = 0;
  std::vector<int16_t> samples;
  std::optional<std::pair<uint32_t, uint32_t>> loop;  // first and last sample of the sampler loop
  uintmax_t bytes = 0;
};

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t U32(const std::string& b, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[at + static_cast<size_t>(i)]);
  return v;
}

uint16_t U16(const std::string& b, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | (static_cast<uint8_t>(b[at + 1]) << 8));
}

// Walks the RIFF chunks; fails the test (and returns nothing) on a malformed file.
std::optional<Wav> ReadWav(const fs::path& file) {
  const std::string b = ReadBytes(file);
  if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) {
    ADD_FAILURE() << file << " is not a RIFF WAVE file";
    return std::nullopt;
  }
  if (U32(b, 4) + 8 != b.size()) {
    ADD_FAILURE() << file << ": the RIFF size does not match the file";
    return std::nullopt;
  }
  Wav wav;
  wav.bytes = b.size();
  for (size_t at = 12; at + 8 <= b.size();) {
    const uint32_t size = U32(b, at + 4);
    if (at + 8 + size > b.size()) {
      ADD_FAILURE() << file << ": a chunk runs past the end";
      return std::nullopt;
    }
    const size_t body = at + 8;
    if (b.compare(at, 4, "fmt ") == 0) {
      wav.format = U16(b, body);
      wav.channels = U16(b, body + 2);
      wav.rate = U32(b, body + 4);
      wav.bits = U16(b, body + 14);
    } else if (b.compare(at, 4, "data") == 0) {
      for (size_t i = 0; i + 1 < size; i += 2) wav.samples.push_back(static_cast<int16_t>(U16(b, body + i)));
    } else if (b.compare(at, 4, "smpl") == 0 && size >= 36 + 24 && U32(b, body + 28) >= 1) {
      wav.loop = std::make_pair(U32(b, body + 36 + 8), U32(b, body + 36 + 12));
    }
    at = body + size + (size & 1u);
  }
  return wav;
}

std::vector<ListedClip> ReadNames() {
  std::ifstream in(kNamesFile);
  const nlohmann::json json = nlohmann::json::parse(in);
  std::vector<ListedClip> clips;
  for (const auto& clip : json.at("clips")) clips.push_back({clip.at("name"), clip.value("loop", false)});
  return clips;
}

float ToFloat(int16_t s) { return static_cast<float>(s) / 32768.0f; }

// RMS of the loudest 100 ms window in dB below full scale: how loud the clip sounds at its peak.
float LoudnessDb(const Wav& wav) {
  const size_t window = std::min<size_t>(wav.samples.size(), wav.rate / 10);
  double loudest = 1e-12;
  for (size_t start = 0; start + window <= wav.samples.size(); start += window / 4) {
    double sum = 0;
    for (size_t i = start; i < start + window; ++i) sum += ToFloat(wav.samples[i]) * ToFloat(wav.samples[i]);
    loudest = std::max(loudest, sum / static_cast<double>(window));
  }
  return static_cast<float>(10 * std::log10(loudest));
}

float RmsDb(const Wav& wav, size_t from, size_t count) {
  double sum = 0;
  for (size_t i = from; i < from + count; ++i) sum += ToFloat(wav.samples[i]) * ToFloat(wav.samples[i]);
  return static_cast<float>(10 * std::log10(sum / static_cast<double>(count) + 1e-12));
}

// The size of the step between neighbouring samples that only 1% of the clip's steps exceed.
float TypicalLargeStep(const Wav& wav) {
  std::vector<float> steps;
  for (size_t i = 1; i < wav.samples.size(); ++i)
    steps.push_back(std::abs(ToFloat(wav.samples[i]) - ToFloat(wav.samples[i - 1])));
  std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 99 / 100), steps.end());
  return steps[steps.size() * 99 / 100];
}

class SoundSetTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    clips_ = ReadNames();
    for (const ListedClip& clip : clips_) {
      const fs::path file = kSoundDir / (clip.name + ".wav");
      if (!fs::exists(file)) continue;
      if (std::optional<Wav> wav = ReadWav(file)) wavs_.emplace(clip.name, std::move(*wav));
    }
  }
  static void TearDownTestSuite() {
    clips_.clear();
    wavs_.clear();
  }

  static inline std::vector<ListedClip> clips_;
  static inline std::map<std::string, Wav> wavs_;
};

TEST_F(SoundSetTest, TheNameListIsUsable) {
  ASSERT_GT(clips_.size(), 0u);
  std::set<std::string> seen;
  for (const ListedClip& clip : clips_) {
    EXPECT_FALSE(clip.name.empty());
    EXPECT_TRUE(seen.insert(clip.name).second) << clip.name << " is listed twice";
    EXPECT_EQ(clip.name.find('/'), std::string::npos) << clip.name << " would be a folder";
  }
}

TEST_F(SoundSetTest, EveryListedClipIsA16BitMonoPcmWav) {
  for (const ListedClip& clip : clips_) {
    SCOPED_TRACE(clip.name);
    ASSERT_TRUE(wavs_.count(clip.name)) << "missing or malformed: " << (kSoundDir / (clip.name + ".wav"));
    const Wav& wav = wavs_.at(clip.name);
    EXPECT_EQ(wav.format, 1);
    EXPECT_EQ(wav.channels, 1);
    EXPECT_TRUE(wav.rate == 22050 || wav.rate == 44100) << wav.rate;
    EXPECT_EQ(wav.bits, 16);
    EXPECT_GE(wav.samples.size(), wav.rate / 50) << "shorter than 20 ms";
  }
}

TEST_F(SoundSetTest, ClipsAreAudibleUnclippedAndEvenlyLoud) {
  // Clips sit within a 14 dB band, so none drowns the others or gets lost under them; a sample
  // at full scale means the mix clipped.
  for (const auto& [name, wav] : wavs_) {
    SCOPED_TRACE(name);
    int peak = 0;
    for (int16_t s : wav.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_LT(peak, 32767) << "clipped";
    EXPECT_GT(peak, 32768 / 20) << "nearly silent";
    const float loudness = LoudnessDb(wav);
    EXPECT_GE(loudness, -26.0f);
    EXPECT_LE(loudness, -12.0f);
  }
}

TEST_F(SoundSetTest, ClipsStartAndEndAtRest) {
  // A clip that starts or stops away from zero clicks when it starts or stops.
  constexpr int kNearZero = 32768 / 50;
  for (const auto& [name, wav] : wavs_) {
    SCOPED_TRACE(name);
    ASSERT_FALSE(wav.samples.empty());
    EXPECT_LE(std::abs(wav.samples.front()), kNearZero);
    EXPECT_LE(std::abs(wav.samples.back()), kNearZero);
  }
}

TEST_F(SoundSetTest, LoopsJoinSeamlesslyAndOneShotsDoNotLoop) {
  int loops = 0;
  for (const ListedClip& clip : clips_) {
    SCOPED_TRACE(clip.name);
    if (!wavs_.count(clip.name)) continue;
    const Wav& wav = wavs_.at(clip.name);
    if (!clip.loop) {
      EXPECT_FALSE(wav.loop) << "a one-shot carries loop points";
      continue;
    }
    ++loops;
    const size_t n = wav.samples.size();
    EXPECT_GE(n, 2u * wav.rate) << "a loop shorter than two seconds repeats audibly";
    ASSERT_TRUE(wav.loop) << "no sampler loop";
    EXPECT_EQ(wav.loop->first, 0u);
    EXPECT_EQ(wav.loop->second, n - 1);
    // The jump from the last sample back to the first is no bigger than the clip's own steps.
    const float seam = std::abs(ToFloat(wav.samples.front()) - ToFloat(wav.samples.back()));
    EXPECT_LE(seam, TypicalLargeStep(wav));
    // No fade at either end: the first and last 100 ms are no quieter than the quietest 100 ms
    // inside the loop (a fade makes them far quieter than anything in a steady or rhythmic loop).
    const size_t tenth = wav.rate / 10;
    float quietest = 0;
    for (size_t at = tenth; at + 2 * tenth <= n; at += tenth) quietest = std::min(quietest, RmsDb(wav, at, tenth));
    EXPECT_GE(RmsDb(wav, 0, tenth), quietest - 3) << "the loop fades in";
    EXPECT_GE(RmsDb(wav, n - tenth, tenth), quietest - 3) << "the loop fades out";
  }
  EXPECT_GT(loops, 0) << "the list marks no loops";
}

// The largest normalised correlation of two clips' starts over shifts of up to 10 ms either
// way: 1 for the same waveform, near 0 for unrelated sounds.
float Likeness(const Wav& a, const Wav& b) {
  const size_t n = std::min({a.samples.size(), b.samples.size(), static_cast<size_t>(a.rate / 2)});
  const int maxShift = static_cast<int>(a.rate / 100);
  auto energy = [n](const Wav& w) {
    double e = 0;
    for (size_t i = 0; i < n; ++i) e += ToFloat(w.samples[i]) * ToFloat(w.samples[i]);
    return e;
  };
  const double norm = std::sqrt(energy(a) * energy(b)) + 1e-12;
  double best = 0;
  for (int shift = -maxShift; shift <= maxShift; shift += 2) {
    double sum = 0;
    for (size_t i = 0; i < n; ++i) {
      const long j = static_cast<long>(i) + shift;
      if (j >= 0 && j < static_cast<long>(n)) sum += ToFloat(a.samples[i]) * ToFloat(b.samples[static_cast<size_t>(j)]);
    }
    best = std::max(best, std::abs(sum) / norm);
  }
  return static_cast<float>(best);
}

TEST_F(SoundSetTest, TheZombieHitsSoundLikeDifferentBodies) {
  std::vector<std::string> hits;
  for (int i = 1; i <= 5; ++i) hits.push_back("僵尸被撞 (" + std::to_string(i) + ")");
  for (size_t i = 0; i < hits.size(); ++i)
    for (size_t j = i + 1; j < hits.size(); ++j) {
      SCOPED_TRACE(hits[i] + " / " + hits[j]);
      ASSERT_TRUE(wavs_.count(hits[i]) && wavs_.count(hits[j]));
      EXPECT_LT(Likeness(wavs_.at(hits[i]), wavs_.at(hits[j])), 0.5f);
    }
}

TEST_F(SoundSetTest, ACrashIsLouderThanAnyKill) {
  float loudestKill = -100;
  for (int i = 1; i <= 5; ++i) loudestKill = std::max(loudestKill, LoudnessDb(wavs_.at("僵尸被撞 (" + std::to_string(i) + ")")));
  for (int i = 1; i <= 3; ++i) {
    const std::string crash = "撞车 (" + std::to_string(i) + ")";
    SCOPED_TRACE(crash);
    EXPECT_GE(LoudnessDb(wavs_.at(crash)), loudestKill + 3);
  }
}

TEST_F(SoundSetTest, LoopsHoldASteadyLevel) {
  // Each half second of a loop (a beat or two of music, a stretch of engine) is within 6 dB of
  // the loop's typical half second, so a loop never swells or drops as it goes round.
  for (const ListedClip& clip : clips_) {
    if (!clip.loop || !wavs_.count(clip.name)) continue;
    SCOPED_TRACE(clip.name);
    const Wav& wav = wavs_.at(clip.name);
    const size_t half = wav.rate / 2;
    std::vector<float> levels;
    for (size_t at = 0; at + half <= wav.samples.size(); at += half) levels.push_back(RmsDb(wav, at, half));
    ASSERT_GE(levels.size(), 2u);
    std::vector<float> sorted = levels;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2), sorted.end());
    const float typical = sorted[sorted.size() / 2];
    for (size_t k = 0; k < levels.size(); ++k) EXPECT_NEAR(levels[k], typical, 6) << "at " << 0.5 * static_cast<double>(k) << " s";
  }
}

TEST_F(SoundSetTest, TheSetFitsItsBudgetAndHoldsNothingUnlisted) {
  uintmax_t total = 0;
  for (const auto& [name, wav] : wavs_) total += wav.bytes;
  EXPECT_LE(total, 5u * 1024u * 1024u);
  std::set<std::string> listed;
  for (const ListedClip& clip : clips_) listed.insert(clip.name + ".wav");
  for (const auto& entry : fs::directory_iterator(kSoundDir)) {
    EXPECT_TRUE(listed.count(entry.path().filename().string())) << "stale clip " << entry.path();
  }
}

// Runs the sound maker on a list written to a fresh folder; returns its exit status.
class SoundMakerRunTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("soundmaker_test_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  int Run(const nlohmann::json& list, const std::string& environment = "") {
    std::ofstream(dir_ / "names.json") << list.dump();
    const std::string command = environment + " '" + kSoundMaker.string() + "' '" + (dir_ / "names.json").string() +
                                "' '" + (dir_ / "out").string() + "' > '" + (dir_ / "log.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Log() const { return ReadBytes(dir_ / "log.txt"); }

  static nlohmann::json ShippedList() {
    std::ifstream in(kNamesFile);
    return nlohmann::json::parse(in);
  }

  fs::path dir_;
};

TEST_F(SoundMakerRunTest, RefusesListsItCannotHonour) {
  ASSERT_TRUE(fs::exists(kSoundMaker)) << kSoundMaker;
  struct Case {
    const char* what;
    void (*edit)(nlohmann::json& list);
    const char* message;
  };
  const Case cases[] = {
      {"a name without recipe",
       [](nlohmann::json& l) {
         l["clips"].push_back({{"name", "no such sound"}});
       },
       "no recipe for the listed sound \"no such sound\""},
      {"a recipe left out", [](nlohmann::json& l) { l["clips"].erase(0); }, "is not in the name list"},
      {"a name twice", [](nlohmann::json& l) { l["clips"].push_back(l["clips"][0]); }, "is listed twice"},
      {"a loop listed as a one-shot",
       [](nlohmann::json& l) {
         for (auto& clip : l["clips"]) clip.erase("loop");
       },
       "disagree on looping"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    nlohmann::json list = ShippedList();
    c.edit(list);
    EXPECT_EQ(Run(list), 1);
    EXPECT_NE(Log().find(c.message), std::string::npos) << Log();
    EXPECT_FALSE(fs::exists(dir_ / "out")) << "wrote clips before checking the list";
  }
}

TEST_F(SoundMakerRunTest, RemakesTheSameClipsAndFallsBackWithoutSpeech) {
  // With no speech synthesiser on the PATH the praise clips become jingles; every other clip
  // comes out byte for byte as the build made it.
  ASSERT_TRUE(fs::exists(kSoundMaker)) << kSoundMaker;
  ASSERT_EQ(Run(ShippedList(), "/usr/bin/env PATH=/nonexistent"), 0) << Log();
  const std::set<std::string> spoken{"notbad", "welldone"};
  for (const ListedClip& clip : ReadNames()) {
    SCOPED_TRACE(clip.name);
    const fs::path remade = dir_ / "out" / (clip.name + ".wav");
    if (spoken.count(clip.name)) {
      const std::optional<Wav> wav = ReadWav(remade);
      ASSERT_TRUE(wav);
      EXPECT_GT(LoudnessDb(*wav), -26.0f);
    } else {
      EXPECT_EQ(ReadBytes(remade), ReadBytes(kSoundDir / (clip.name + ".wav")));
    }
  }
}

}  // namespace
