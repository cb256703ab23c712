#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/Time.h"
#include "game/services/haptics/VibrateHD.h"
#include "game/services/haptics/Vibrator.h"
#include "game/services/haptics/_Vibrate.h"
#include "game/session/Global.h"
#include "tests/services/ServicesTestSupport.h"

namespace {

using services_test::ServicesTest;
using testing_support::Harness;
using testing_support::HarnessOptions;

// Frames of 1/32 s keep every real time exact in binary.
constexpr double kFrame = 1.0 / 32.0;

HarnessOptions ExactFrames() {
  HarnessOptions options;
  options.frameSeconds = kFrame;
  return options;
}

std::vector<std::pair<int64_t, double>> Pulses() {
  std::vector<std::pair<int64_t, double>> out;
  for (const auto& p : Vibrator::Service().Pulses()) out.emplace_back(p.milliseconds, p.realTime);
  return out;
}

using Haptics = ServicesTest;

// A game that vibrates on every kill must not grow the record for as long as it runs.
TEST_F(Haptics, TheRecordKeepsOnlyTheLatestPulses) {
  for (int64_t i = 1; i <= static_cast<int64_t>(Vibrator::kPulsesKept) + 44; ++i) Vibrator::Service().Vibrate(i);
  const auto& pulses = Vibrator::Service().Pulses();
  ASSERT_EQ(pulses.size(), Vibrator::kPulsesKept);
  EXPECT_EQ(pulses.front().milliseconds, 45);
  EXPECT_EQ(pulses.back().milliseconds, static_cast<int64_t>(Vibrator::kPulsesKept) + 44);
}

TEST_F(Haptics, PulsesCloserThanATenthOfASecondToTheLastSentOneAreDropped) {
  Harness h(ExactFrames());
  h.RunFrames(1);
  VibrateHD::SmallVibrate();  // within 0.1 s of the clock's start: dropped
  h.AdvanceRealTime(0.5 - engine::Time::RealTime());
  VibrateHD::SmallVibrate();  // sent at 0.5
  h.RunFrames(2);
  VibrateHD::SmallVibrate();  // 0.0625 s later: dropped, and the window stays at 0.5
  VibrateHD::LargeVibrate();  // the same frame: dropped
  h.RunFrames(1);
  VibrateHD::MediumVibrate();  // 0.09375 s after the sent one: dropped
  h.RunFrames(1);
  VibrateHD::MediumVibrate();  // 0.125 s after it: sent
  h.RunFrames(4);
  VibrateHD::LargeVibrate();
  h.RunFrames(4);
  VibrateHD::SuperLargeVibrate();
  EXPECT_EQ(Pulses(), (std::vector<std::pair<int64_t, double>>{{50, 0.5}, {80, 0.625}, {100, 0.75}, {150, 0.875}}));
}

TEST_F(Haptics, TheSwitchOffSendsNothingAndLeavesTheWindowAlone) {
  Harness h(ExactFrames());
  h.AdvanceRealTime(0.5);
  Global::Instance().SetIsVibrateOn(false);
  VibrateHD::SmallVibrate();
  VibrateHD::HandelVibrate();
  EXPECT_TRUE(Pulses().empty());
  h.RunFrames(1);
  Global::Instance().SetIsVibrateOn(true);
  VibrateHD::LargeVibrate();  // would be dropped had the switched-off request moved the window
  h.RunFrames(1);
  VibrateHD::HandelVibrate();  // the device's default pulse has no spacing rule
  ASSERT_EQ(Pulses().size(), 2u);
  EXPECT_EQ(Pulses()[0].first, 100);
  EXPECT_EQ(Pulses()[1].first, Vibrator::kDefaultMilliseconds);
}

TEST_F(Haptics, TestScenePulsesIgnoreTheSwitchAndTheSpacing) {
  Harness h(ExactFrames());
  Global::Instance().SetIsVibrateOn(false);
  CUtil::_Vibrate::vibrateSmall();
  CUtil::_Vibrate::vibrateMedium();
  CUtil::_Vibrate::vibrateLarge();
  ASSERT_EQ(Pulses().size(), 3u);
  EXPECT_EQ(Pulses()[0].first, 20);
  EXPECT_EQ(Pulses()[1].first, 45);
  EXPECT_EQ(Pulses()[2].first, 85);
}

struct RumbleRecord {
  int calls = 0;
  Uint16 low = 0;
  Uint16 high = 0;
};

int RecordRumble(void* userdata, Uint16 low, Uint16 high) {
  auto* record = static_cast<RumbleRecord*>(userdata);
  ++record->calls;
  record->low = low;
  record->high = high;
  return 0;
}

TEST_F(Haptics, APulseRumblesAnAttachedGamepadOnceSdlJoysticksRun) {
  Harness h(ExactFrames());
  h.AdvanceRealTime(0.5);
  RumbleRecord record;
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.name = "test pad";
  desc.userdata = &record;
  desc.Rumble = RecordRumble;

  VibrateHD::SmallVibrate();  // no joystick subsystem yet: recorded only
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
  const int device = SDL_JoystickAttachVirtualEx(&desc);
  ASSERT_GE(device, 0) << SDL_GetError();
  h.RunFrames(4);
  VibrateHD::MediumVibrate();
  EXPECT_EQ(record.calls, 1);
  EXPECT_GT(record.low, 0);
  EXPECT_GT(record.high, 0);
  EXPECT_EQ(Pulses().size(), 2u);
  SDL_JoystickDetachVirtual(device);
  SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

}  // namespace
