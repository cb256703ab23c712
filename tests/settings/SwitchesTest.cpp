// The settings switches: each is stored the moment it changes, reads back after a relaunch, is
// reported once per change, and takes effect at once.
#include "tests/settings/SettingsFixture.h"

namespace {

using settings_test::SettingsTest;

// Judges by the mixer's master volume, not by the stored flag, so it shows whether a switch has
// reached the engine. A volume at or below the silent level counts as muted.
bool Muted() {
  float db = 0;
  engine::AudioMixer::GetFloat(engine::AudioMixer::kMasterVolume, db);
  return db <= engine::AudioMixer::kSilentDecibels;
}

struct Switch {
  const char* row;  // the row under "Panel"
  const char* key;  // its stored flag
  // The id that follows "logClick " in the log; a tap's line then ends in flag_s=True or
  // flag_s=False.
  const char* event;
};
const Switch kSwitches[] = {
    {"Sound", Global::kIsSoundOn, "00026"},
    {"Vibrate", Global::kIsVibrateOn, "00028"},
    {"PersonalAds", Global::kIsPersonalizedExcitingAdOn, "00027"},
};

TEST_F(SettingsTest, EachSwitchIsStoredAtOnceReportedOncePerChangeAndReadBackAfterARelaunch) {
  for (const Switch& s : kSwitches) {
    SCOPED_TRACE(s.row);
    h.reset();  // the previous game goes first
    Launch();
    OpenSettings();
    const std::string toggle = std::string("Panel/") + s.row + "/Toggle";
    EXPECT_EQ(LinesFrom(0, "logClick 00029"), (std::vector<std::string>{"logClick 00029 UI Setting Show"}));
    // Taken after the screen has opened, so the later comparison sees only the lines the three
    // taps add.
    const size_t before = LogSize();
    TapOn(UISetting::UIName, toggle);
    // The -1 default keeps a key that was never written from passing as a stored 0.
    EXPECT_EQ(h->Prefs().GetInt(s.key, -1), 0) << "stored at once";
    // Three taps in all take the switch off, on and off again. It ends off, the opposite of its
    // starting state, so the relaunch can't pass by falling back to that state.
    TapOn(UISetting::UIName, toggle);
    TapOn(UISetting::UIName, toggle);
    EXPECT_EQ(h->Prefs().GetInt(s.key, -1), 0);
    const std::string event = std::string("logClick ") + s.event + " flag_s=";
    EXPECT_EQ(LinesFrom(before, std::string("logClick ") + s.event),
              (std::vector<std::string>{event + "False", event + "True", event + "False"}));

    Relaunch();
    Ui().LoadUIByName(UISetting::UIName);
    h->RunFrames(1);
    const std::string row = std::string("Panel/") + s.row;
    engine::Transform& screen = Ui().GetUIByName(UISetting::UIName)->transform();
    EXPECT_FALSE(screen.Find(toggle)->gameObject().GetComponent<engine::ui::Toggle>()->IsOn());
    EXPECT_TRUE(screen.Find(row + "/Off")->gameObject().ActiveSelf()) << "the off look shows";
    EXPECT_FALSE(screen.Find(row + "/On")->gameObject().ActiveSelf());
  }
}

TEST_F(SettingsTest, SoundOffSilencesEverySourceAndStaysOffAfterARelaunch) {
  Launch();
  // The game must start audible, or the muted checks below would prove nothing.
  ASSERT_FALSE(Muted());
  OpenSettings();
  TapOn(UISetting::UIName, "Panel/Sound/Toggle");
  EXPECT_TRUE(Muted());
  // No screen is opened before the next check, so the silence has to come from launching alone.
  Relaunch();
  EXPECT_TRUE(Muted()) << "the sound manager reads the stored switch at launch";
  OpenSettings();
  TapOn(UISetting::UIName, "Panel/Sound/Toggle");
  EXPECT_FALSE(Muted());
}

TEST_F(SettingsTest, VibrationOffStopsEveryPulse) {
  Launch();
  OpenSettings();
  TapOn(UISetting::UIName, "Panel/Vibrate/Toggle");
  // Drops pulses recorded so far, so the list holds only what the calls below cause.
  Vibrator::Service().ClearPulses();
  VibrateHD::Reset();
  VibrateHD::SmallVibrate();
  VibrateHD::HandelVibrate();
  EXPECT_TRUE(Vibrator::Service().Pulses().empty());
  // The counterpart: with the switch back on, one call gives exactly one pulse, so the empty list
  // above was the switch's doing.
  TapOn(UISetting::UIName, "Panel/Vibrate/Toggle");
  VibrateHD::HandelVibrate();
  EXPECT_EQ(Vibrator::Service().Pulses().size(), 1u);
}

TEST_F(SettingsTest, TheTailoredAdvertSwitchTellsBothSdksAndARefusalIsNeverConsent) {
  Launch();
  ASSERT_TRUE(LocalAdSdk::Consent());
  OpenSettings();
  const size_t before = LogSize();
  TapOn(UISetting::UIName, "Panel/PersonalAds/Toggle");
  EXPECT_EQ(LinesFrom(before, "setPersonalizedAdAgree"), (std::vector<std::string>{"setPersonalizedAdAgree false"}));
  EXPECT_FALSE(LocalAdSdk::Consent());
  EXPECT_FALSE(SdkSettings::Load().personalizedAdEnable) << "the SDK remembers the answer";
  TapOn(UISetting::UIName, "Panel/PersonalAds/Toggle");
  EXPECT_TRUE(LocalAdSdk::Consent());
}

TEST_F(SettingsTest, TheAdvertSdkConsentFollowsTheSwitchAndTheEuropeanAnswer) {
  // Consent is expected when tailored is on and the player is either outside Europe or has
  // accepted. The first row has accepted false yet expects consent, because europe is false; the
  // third differs only in europe and expects none.
  struct Row {
    bool europe;
    bool accepted;
    bool tailored;
    bool consent;
  };
  const Row rows[] = {
      {false, false, true, true}, {false, false, false, false}, {true, false, true, false},
      {true, true, true, true},   {true, true, false, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "europe " << r.europe << " accepted " << r.accepted << " tailored " << r.tailored);
    LaunchWith(1, r.accepted, r.europe);
    // Written straight to the store without a tap, so the relaunch is what brings the flag into
    // effect.
    h->Prefs().SetInt(Global::kIsPersonalizedExcitingAdOn, r.tailored ? 1 : 0);
    Relaunch();
    EXPECT_EQ(LocalAdSdk::Consent(), r.consent);
  }
}

TEST_F(SettingsTest, ClosingReturnsToTheHomeScreenBehindEverything) {
  Launch();
  OpenSettings();
  TapOn(UISetting::UIName, "Panel/Close");
  h->RunFrames(1);
  EXPECT_EQ(Screen<UISetting>(), nullptr);
  const auto open = OpenScreens();
  // Stops the test here when no screen is open, since front() on an empty list is undefined.
  ASSERT_FALSE(open.empty());
  EXPECT_EQ(open.front(), UIMain::UIName);
  EXPECT_FALSE(SteeringLive()) << "no tap on the settings reached the start area";
}

}  // namespace
