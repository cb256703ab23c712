// The consent question in Europe: first and alone; accepting stores it and never asks again;
// refusing quits without storing anything; outside Europe it never shows.
#include "tests/settings/SettingsFixture.h"

namespace {

using settings_test::SettingsTest;
using Lines = std::vector<std::string>;

TEST_F(SettingsTest, AcceptingStoresTheConsentOpensTheGameAndIsNeverAskedAgain) {
  // The first argument is the stored game count and the last one puts the player in Europe.
  LaunchWith(0, false, true);
  ASSERT_EQ(OpenScreens(), (screens_test::Names{UIGDPR::UIName}));
  EXPECT_FALSE(SteeringLive()) << "no run starts behind the question";
  EXPECT_FALSE(LocalAdSdk::Consent()) << "no answer yet is no consent";
  EXPECT_EQ(LinesFrom(0, "logGdpr"), (Lines{"logGdprPageShow"}));
  // Taken before the tap, so the checks below see only the lines the tap caused.
  const size_t before = LogSize();
  TapOn(UIGDPR::UIName, "Panel/Start");
  h->RunFrames(1);
  // The prefix matches codes 00020 to 00029, so the home screen's own 00004 report does not
  // disturb the exact comparison.
  EXPECT_EQ(LinesFrom(before, "logClick 0002"), (Lines{"logClick 00025 AgreeGDPR"}));
  EXPECT_EQ(LinesFrom(before, "logGdpr"), (Lines{"logGdprAgree"}));
  EXPECT_EQ(h->Prefs().GetInt(Global::kIsAcceptGDPR, 0), 1);
  EXPECT_TRUE(LocalAdSdk::Consent());
  EXPECT_EQ(OpenScreens(), (screens_test::Names{UIMain::UIName, UILevelShow::UIName}));

  const size_t beforeRelaunch = LogSize();
  Relaunch();
  EXPECT_EQ(Screen<UIGDPR>(), nullptr);
  EXPECT_TRUE(LinesFrom(beforeRelaunch, "logGdpr").empty());
}

TEST_F(SettingsTest, RefusingQuitsWithoutStoringAndTheQuestionComesBack) {
  LaunchWith(3, false, true);
  TapOn(UIGDPR::UIName, "Panel/Close");
  // Read from the start of the log, so the screen's show report comes first: the order is that of
  // sending, not of the codes.
  EXPECT_EQ(LinesFrom(0, "logClick 0002"), (Lines{"logClick 00024 UI GDPR Show", "logClick 00023 CancelGDPR"}));
  EXPECT_EQ(LinesFrom(0, "logGdpr"), (Lines{"logGdprPageShow", "logGdprDisagree"}));
  EXPECT_TRUE(h->App().ShouldQuit());
  EXPECT_EQ(h->Prefs().GetInt(Global::kIsAcceptGDPR, 0), 0);
  // Quitting is only a raised flag here, so the test itself starts the game again to see the
  // question return.
  Relaunch();
  EXPECT_NE(Screen<UIGDPR>(), nullptr);
}

TEST_F(SettingsTest, OutsideEuropeTheQuestionNeverShows) {
  // Covers both a first launch (0) and a returning player (3).
  for (int gameCount : {0, 3}) {
    LaunchWith(gameCount, false, false);
    EXPECT_EQ(Screen<UIGDPR>(), nullptr);
    EXPECT_TRUE(LinesFrom(0, "logGdpr").empty());
  }
}

TEST_F(SettingsTest, TheEuropeFlagPinsTheSdkAnswer) {
  std::string error;
  // An empty optional marks flags that ApplyFlags must refuse: an unknown word, or `--eu` with no
  // value after it. The accepted rows cover both the separate and the `=` spelling.
  const std::vector<std::pair<std::vector<std::string>, std::optional<bool>>> cases = {
      {{"--eu", "yes"}, true}, {{"--eu=no"}, false}, {{"--eu", "maybe"}, std::nullopt}, {{"--eu"}, std::nullopt}};
  for (const auto& [flags, europe] : cases) {
    SCOPED_TRACE(flags.front());
    // Clears the answer pinned by the previous row, so that each row is judged on its own flags.
    SdkSettings::SetEuropeOverride(std::nullopt);
    EXPECT_EQ(SdkSettings::ApplyFlags(flags, error), europe.has_value());
    if (europe) {
      EXPECT_EQ(SdkSettings::Load().isEurope, *europe);
    }
  }
  // The override outlives this test object, so it is cleared before later tests run.
  SdkSettings::SetEuropeOverride(std::nullopt);
  EXPECT_TRUE(SdkSettings::ApplyFlags({"--seed", "1"}, error)) << "absent: nothing to do";
}

}  // namespace
