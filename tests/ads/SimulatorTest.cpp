// The local advert SDK on its own: loading after the fill delay, no fill, the full-screen
// advert (countdown, late close button, reward moment, the game held underneath), playing
// itself out, the settings file and the --ads flag, and the app key kept out of every log.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/audio/AudioMixer.h"
#include "engine/ui/Text.h"
#include "game/services/HollyfenMgr.h"
#include "game/services/sdk/LocalSdkSink.h"
#include "tests/ads/AdsFixture.h"

namespace {

using ads_test::AdsTest;
using ads_test::Heard;
using ads_test::Texts;
using engine::Time;

std::string Countdown(LocalAdAdvert& advert) { return advert.countdownText->text; }

class SimulatorTest : public AdsTest {
 protected:
  void BootController() {
    Boot();
    ASSERT_NE(CUtil::AD::Instance(), nullptr);
  }
};

TEST_F(SimulatorTest, ARewardedVideoIsAvailableOnceTheFillDelayHasPassed) {
  struct Case {
    float fillDelay;
    bool noFill;
    bool availableJustBefore;
    bool availableJustAfter;
  } cases[] = {{1.5f, false, false, true}, {0.5f, true, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fillDelay);
    Script([&c](LocalAdSettings& s) {
      s.fillDelay = c.fillDelay;
      s.noFill = c.noFill;
    });
    BootController();
    const double started = Time::RealTime();
    h->AdvanceRealTime(std::max(0.0, c.fillDelay - 0.1 - (Time::RealTime() - started)));
    EXPECT_EQ(HollyfenMgr::IsRewardAdReady(), c.availableJustBefore);
    h->AdvanceRealTime(0.2);
    EXPECT_EQ(HollyfenMgr::IsRewardAdReady(), c.availableJustAfter);
    h->AdvanceRealTime(5);
    EXPECT_EQ(HollyfenMgr::IsRewardAdReady(), c.availableJustAfter) << "no fill stays unfilled";
    h.reset();
  }
}

// The advert counts its seconds down in real time, shows its close button after a second and
// its reward at the end; underneath, the game's clock stands still and its sound is muted, and
// both come back at the close.
TEST_F(SimulatorTest, TheAdvertCountsDownShowsItsCloseButtonLateAndHoldsTheGame) {
  BootController();
  h->AdvanceRealTime(0.6);
  Time::SetTimeScale(0.7f);
  Heard heard;
  HollyfenMgr::PlayAd(heard.Callback(), nullptr);
  LocalAdAdvert* advert = Advert();
  ASSERT_NE(advert, nullptr);
  EXPECT_EQ(advert->gameObject().Name(), "SimulatedAdvert");
  EXPECT_EQ(advert->captionText->text, "REWARD IN");
  const double gameTime = Time::Now();
  EXPECT_EQ(Countdown(*advert), "4");
  EXPECT_FALSE(advert->CloseButton()->ActiveSelf());
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  EXPECT_TRUE(engine::AudioMixer::Muted());

  h->AdvanceRealTime(0.9);
  EXPECT_EQ(Countdown(*advert), "4");  // 3.1 s left, shown rounded up
  EXPECT_FALSE(advert->CloseButton()->ActiveSelf());
  h->AdvanceRealTime(0.2);
  EXPECT_EQ(Countdown(*advert), "3");
  EXPECT_TRUE(advert->CloseButton()->ActiveSelf());
  EXPECT_FALSE(advert->RewardShown());
  h->AdvanceRealTime(3);
  EXPECT_EQ(Countdown(*advert), "0");
  EXPECT_TRUE(advert->RewardShown());
  EXPECT_TRUE(advert->rewardBanner->ActiveSelf());
  EXPECT_EQ(Time::Now(), gameTime) << "no game time passes behind the advert";
  EXPECT_TRUE(heard.flags.empty()) << "the game hears nothing while covered";

  Tap(ads_test::kAdvertClose);
  EXPECT_EQ(Advert(), nullptr);
  EXPECT_EQ(Time::TimeScale(), 0.7f);
  EXPECT_FALSE(engine::AudioMixer::Muted());
  h->AdvanceGameTime(0.3);
  EXPECT_EQ(heard.Values(), (Texts{"true", "false"}));
}

// Headless runs: the advert plays to its end, gives its reward and closes itself.
TEST_F(SimulatorTest, AnAutoCompletingAdvertRewardsAndClosesWithNoTouch) {
  Script([](LocalAdSettings& s) { s.autoComplete = true; });
  BootController();
  h->AdvanceRealTime(0.6);
  Heard heard;
  HollyfenMgr::PlayAd(heard.Callback(), nullptr);
  ASSERT_NE(Advert(), nullptr);
  h->AdvanceRealTime(3.9);
  EXPECT_NE(Advert(), nullptr);
  h->AdvanceRealTime(1.5);
  EXPECT_EQ(Advert(), nullptr);
  h->AdvanceGameTime(0.3);
  EXPECT_EQ(heard.Values(), (Texts{"true", "false"}));
}

TEST_F(SimulatorTest, TheSettingsFileOverridesTheShippedDefaults) {
  LocalAdSettings::SetOverride({});
  Boot();
  LocalAdSettings shipped = LocalAdSettings::Load();
  EXPECT_EQ(shipped.fillDelay, 2.0f);
  EXPECT_FALSE(shipped.autoComplete);
  EXPECT_EQ(shipped.advertLength, 15.0f);
  std::ofstream(h->DataDir() / LocalAdSettings::kFileName)
      << R"({"fillDelay": 0.25, "noFill": true, "advertLength": "long", "closeButtonAfter": -1})";
  const LocalAdSettings edited = LocalAdSettings::Load();
  EXPECT_EQ(edited.fillDelay, 0.25f);
  EXPECT_TRUE(edited.noFill);
  EXPECT_EQ(edited.advertLength, 15.0f) << "a member of the wrong kind is ignored";
  EXPECT_EQ(edited.closeButtonAfter, shipped.closeButtonAfter) << "no negative seconds";
}

TEST_F(SimulatorTest, TheAdsFlagChoosesTheOutcome) {
  struct Case {
    Texts extra;
    bool accepted;
    bool noFill, failToShow, autoComplete;
  } cases[] = {
      {{"--ads", "nofill"}, true, true, false, false},
      {{"--ads=failshow"}, true, false, true, false},
      {{"--other", "--ads", "auto"}, true, false, false, true},
      {{"--ads", "succeed"}, true, false, false, false},
      {{"--ads", "sometimes"}, false, false, false, false},
      {{"--ads"}, false, false, false, false},
  };
  Boot();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.extra.back());
    LocalAdSettings::SetOverride({});
    std::string error;
    EXPECT_EQ(LocalAdSettings::ApplyFlags(c.extra, error), c.accepted);
    EXPECT_EQ(error.empty(), c.accepted);
    const LocalAdSettings s = LocalAdSettings::Load();
    EXPECT_EQ(s.noFill, c.noFill);
    EXPECT_EQ(s.failToShow, c.failToShow);
    EXPECT_EQ(s.autoComplete, c.autoComplete);
    if (c.accepted && !c.noFill && !c.failToShow) {
      EXPECT_EQ(s.fillDelay, 0.0f) << "succeed loads at once";
    }
  }
}

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The app key goes to the SDK's start and nowhere else: not to the engine log, the analytics
// log or any file of the data folder.
TEST_F(SimulatorTest, TheRecordOfCallsKeepsOnlyTheLatest) {
  LocalAdSdk::Reset();
  for (size_t i = 0; i < LocalAdSdk::kCallsKept; ++i) LocalAdSdk::ValidateIntegration();
  LocalAdSdk::SetAdaptersDebug(true);
  ASSERT_EQ(LocalAdSdk::Calls().size(), LocalAdSdk::kCallsKept);
  EXPECT_EQ(LocalAdSdk::Calls().front(), "validateIntegration");
  EXPECT_EQ(LocalAdSdk::Calls().back(), "setAdaptersDebug true");
}

TEST_F(SimulatorTest, TheAppKeyNeverReachesALogOrAFile) {
  BootController();
  const std::string key = CUtil::CConfig::Get("ironsource_key").value_or("");
  ASSERT_FALSE(key.empty());
  EXPECT_TRUE(LocalAdSdk::HasAppKey());
  h->AdvanceRealTime(0.6);
  HollyfenMgr::PlayAd(nullptr, nullptr);
  WatchThenClose(4.2);
  h->AdvanceGameTime(1.5);
  for (const std::string& line : h->Logs().Lines()) {
    EXPECT_EQ(line.find(key), std::string::npos) << line;
  }
  for (const std::string& call : LocalAdSdk::Calls()) {
    EXPECT_EQ(call.find(key), std::string::npos) << call;
  }
  for (const auto& file : std::filesystem::recursive_directory_iterator(h->DataDir())) {
    if (!file.is_regular_file()) continue;
    EXPECT_EQ(ReadAll(file.path()).find(key), std::string::npos) << file.path();
  }
}

}  // namespace
