// Players and the mixer, on OpenAL's null output (the test environment selects it) and with
// no sound device at all.
#include <gtest/gtest.h>

#include <AL/al.h>
#include <SDL.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "tests/audio/WavFile.h"
#include "tests/core/SceneFixture.h"

using namespace engine;
using audio_test::WavFile;

namespace {

// OpenAL's silent output, unless the environment already picks one; set before OpenAL starts.
const bool kNullOutput [[maybe_unused]] = (setenv("ALSOFT_DRIVERS", "null", 0), true);

// Makes a tone as WAV bytes in memory and decodes it, so that the player tests need no sound
// files. A failed decode is recorded and gives null; a fatal assertion cannot be used in a
// function that returns a value.
std::shared_ptr<const AudioClip> Clip(float seconds) {
  std::string error;
  auto clip = AudioClip::DecodeWav(WavFile::Tone(seconds), error);
  EXPECT_TRUE(clip) << error;
  return clip;
}

// With a device (the null output) or without one; either way the players behave the same.
class Players : public SceneFixture, public ::testing::WithParamInterface<bool> {
 protected:
  Players() {
    if (GetParam()) {
      // The device is opened before the player exists, and stays null in the run without one.
      device = std::make_unique<AudioDevice>();
      EXPECT_TRUE(device->IsOpen()) << "the null output should open";
    }
    player = scene().CreateObject("Sound")->AddComponent<AudioSource>();
  }
  ~Players() override {
    // This body runs before the device member is destroyed, so the player's object is taken down,
    // with a frame to carry it out, while the output is still open.
    scene().Destroy(&player->gameObject());
    RunFrames(1);
  }
  // Lets the clip play on for real (a device mixes in real time) or on the engine's clock.
  void Wait(double seconds) {
    // With a device both clocks move: Wait(0.02) sleeps 20 ms and then runs 2 frames of 0.01 s.
    // Adding 0.5 rounds the frame count to the nearest whole number.
    if (device) SDL_Delay(static_cast<Uint32>(seconds * 1000));
    RunFrames(static_cast<int>(seconds * 100 + 0.5), 0.01);
  }
  // Waits until the player stops, up to `limit` seconds.
  bool StopsWithin(double limit) {
    // Adds up the time asked for, not the time measured, and looks every 0.02 s, so a sound that
    // ends early does not cost the full limit. The check after the loop covers the last wait.
    for (double waited = 0; waited < limit; waited += 0.02) {
      if (!player->IsPlaying()) return true;
      Wait(0.02);
    }
    return !player->IsPlaying();
  }

  std::unique_ptr<AudioDevice> device;
  AudioSource* player = nullptr;
};

TEST_P(Players, RestartStartsOverAndNoOverlapLetsItRunOn) {
  player->clip = Clip(5);
  for (bool restart : {true, false}) {
    player->restart = restart;
    player->Play();
    ASSERT_TRUE(player->IsPlaying());
    // Two seconds lies well inside the 5 s clip, so the second Play meets a sound that is still
    // running. The time read afterwards then tells a new start, near 0, from one left alone, at 2
    // or later.
    player->SetTime(2);
    player->Play();
    EXPECT_TRUE(player->IsPlaying());
    if (restart) EXPECT_LT(player->Time(), 1) << "started over";
    else EXPECT_GE(player->Time(), 2) << "ran on";
    player->Stop();
  }
}

TEST_P(Players, IsPlayingUntilTheClipEndsOrStopsUnlessItLoops) {
  player->clip = Clip(0.05f);
  EXPECT_FALSE(player->IsPlaying());
  player->Play();
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_TRUE(StopsWithin(2)) << "a short clip ends by itself";
  EXPECT_EQ(player->Time(), 0);

  player->SetLoop(true);
  player->Play();
  // Four times the clip's length, so a sound that did not loop would have ended.
  Wait(0.2);
  EXPECT_TRUE(player->IsPlaying()) << "looping goes past the clip's end";
  player->Stop();
  EXPECT_FALSE(player->IsPlaying());

  // The player still loops, so the sound cannot have run out by itself when the object is hidden.
  player->Play();
  player->gameObject().SetActive(false);
  EXPECT_FALSE(player->IsPlaying()) << "hiding the object stops its sound";
  // The object is shown again first, which leaves the missing clip as the only reason for silence.
  player->gameObject().SetActive(true);
  player->clip = nullptr;
  player->Play();
  EXPECT_FALSE(player->IsPlaying()) << "no clip, no sound";
}

INSTANTIATE_TEST_SUITE_P(Audio, Players, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "NullDevice" : "NoDevice"; });

TEST(AudioMixer, MasterVolumeIsDecibelsOnTheListener) {
  AudioDevice device;
  ASSERT_TRUE(device.IsOpen());
  struct Case {
    float decibels;
    float stored;
    float gain;
  };
  // The gain is 10^(dB / 20): -6 gives 0.501 and -20 gives 0.1. The stored value is held at -80
  // from below, so -200 reads back as -80, and the listener is silent there.
  const Case cases[] = {{0, 0, 1}, {-6, -6, 0.501f}, {-20, -20, 0.1f}, {-80, -80, 0}, {-200, -80, 0}};
  for (const Case& c : cases) {
    ASSERT_TRUE(AudioMixer::SetFloat("MasterVolume", c.decibels));
    // Starts at a value that no case expects, so a read that leaves it untouched fails; the gain
    // below starts at -1 for the same reason.
    float stored = 1;
    ASSERT_TRUE(AudioMixer::GetFloat("MasterVolume", stored));
    EXPECT_FLOAT_EQ(stored, c.stored);
    ALfloat gain = -1;
    alGetListenerf(AL_GAIN, &gain);
    EXPECT_NEAR(gain, c.gain, 1e-3f) << c.decibels << " dB";
  }
  EXPECT_FALSE(AudioMixer::SetFloat("Volume", 0)) << "not a mixer parameter";
  // The mixer's volume outlives the test and its device, so it is put back to full for the tests
  // that follow.
  AudioMixer::SetFloat("MasterVolume", 0);
}

TEST(AudioMixer, AVolumeSetWithoutADeviceAppliesWhenOneOpens) {
  AudioMixer::SetFloat("MasterVolume", -20);
  {
    // Nothing sets the volume after this point, so the gain read below must have been applied
    // while the device opened.
    AudioDevice device;
    ALfloat gain = -1;
    alGetListenerf(AL_GAIN, &gain);
    EXPECT_NEAR(gain, 0.1f, 1e-3f);
  }
  AudioMixer::SetFloat("MasterVolume", 0);
}

TEST(AudioMixer, MutingSilencesTheListenerAndKeepsTheVolumeForAfter) {
  // Asks OpenAL itself and not the mixer, which needs an open device; it is first called after one
  // has opened.
  auto gain = [] {
    ALfloat g = -1;
    alGetListenerf(AL_GAIN, &g);
    return g;
  };
  AudioMixer::SetFloat("MasterVolume", -20);
  AudioMixer::SetMuted(true);
  AudioDevice device;  // opened while muted: silent from the start
  ASSERT_TRUE(device.IsOpen());
  EXPECT_EQ(gain(), 0);
  // The mixer must keep this value although the listener stays at 0, since unmuting has to bring
  // back -6 and not the earlier -20.
  AudioMixer::SetFloat("MasterVolume", -6);  // the player's setting changes under the mute
  EXPECT_EQ(gain(), 0);
  float stored = 0;
  AudioMixer::GetFloat("MasterVolume", stored);
  EXPECT_FLOAT_EQ(stored, -6);
  AudioMixer::SetMuted(false);
  EXPECT_NEAR(gain(), 0.501f, 1e-3f);
  AudioMixer::SetFloat("MasterVolume", 0);
}

TEST(AudioDevice, AnOutputThatCannotOpenLeavesTheGameSilentNotBroken) {
  AudioDevice missing("No Such Output");
  EXPECT_FALSE(missing.IsOpen());
  EXPECT_EQ(AudioDevice::Current(), nullptr);
  // Decoding works without an output; it is only the OpenAL buffer that is missing, shown by the
  // name 0.
  EXPECT_EQ(Clip(1)->Buffer(), 0u) << "no buffers without a device";
}

TEST(AudioClip, WavFilesOfAnyCommonFormatBecome16BitClips) {
  struct Case {
    int channels;
    int rate;
    int bits;
  };
  for (const Case& c : {Case{1, 22050, 8}, Case{2, 44100, 16}, Case{1, 48000, 32}}) {
    std::string error;
    auto clip = AudioClip::DecodeWav(WavFile::Tone(0.5f, c.channels, c.rate, c.bits), error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->Channels(), c.channels);
    EXPECT_EQ(clip->SampleRate(), c.rate);
    EXPECT_NEAR(clip->Length(), 0.5f, 1e-3f) << c.bits << " bits";
  }
  std::string error;
  // The text begins like a WAV file, so the decoder has to look beyond the first four bytes to
  // refuse it.
  EXPECT_FALSE(AudioClip::DecodeWav("RIFF, but not really", error));
  EXPECT_FALSE(error.empty());
}

// The browser package's sounds: Vorbis files made by oggenc (vorbis-tools, which the web setup
// installs), told apart from WAV by their first bytes.
TEST(AudioClip, VorbisFilesDecodeToTheSameClipAsTheirWav) {
  std::string error;
  // The message names the format, which shows that the first bytes sent the data to the Vorbis
  // decoder and not to the WAV one.
  EXPECT_FALSE(AudioClip::Decode("OggS, but not really", error));
  EXPECT_NE(error.find("Ogg Vorbis"), std::string::npos) << error;
  ASSERT_TRUE(AudioClip::Decode(WavFile::Tone(0.25f), error)) << "WAV through the same entry";
  // The checks above need no encoder and have already run when the rest is skipped.
  if (std::system("command -v oggenc >/dev/null 2>&1") != 0) GTEST_SKIP() << "oggenc is not installed";
  // The process id keeps test runs that go on at the same time out of each other's files.
  const auto dir = std::filesystem::temp_directory_path() / ("dd-vorbis-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  for (int channels : {1, 2}) {
    const auto wav = dir / "tone.wav", ogg = dir / "tone.ogg";
    // The stream is a temporary, closed at the end of this statement, so the whole file is written
    // before oggenc reads it.
    std::ofstream(wav, std::ios::binary) << WavFile::Tone(0.5f, channels, 22050, 16);
    ASSERT_EQ(std::system(("oggenc -Q -q 3 -o '" + ogg.string() + "' '" + wav.string() + "'").c_str()), 0);
    std::ifstream in(ogg, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto clip = AudioClip::Decode(bytes, error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->Channels(), channels);
    EXPECT_EQ(clip->SampleRate(), 22050);
    EXPECT_NEAR(clip->Length(), 0.5f, 1e-3f);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
