// One played session through both screens, tapped as a player would, and the order their
// reports reach the analytics log: a launch in Europe without consent asks first, its privacy
// link is followed, I AGREE opens the home screen, the gear opens the settings, every switch is
// flipped once, the links are followed, and the erase is asked for and cancelled before the
// settings close.
#include <regex>

#include "tests/settings/SettingsFixture.h"

namespace {

using settings_test::SettingsTest;
using Lines = std::vector<std::string>;

// The launch report, the reports of the home screen, the settings and the consent screen, with
// the SDK's consent calls and the personalised-advert answers that go out beside them (the
// stored switch at start-up, then each change), in the order they were sent.
Lines ScreenReports() {
  static const std::regex kScreenLine(R"(^(logClick 000(01|04|09|2[3-9])\b.*|logGdpr.*|setPersonalizedAdAgree.*)$)");
  Lines out;
  for (const auto& line : flow_test::LogLines())
    if (std::regex_match(line, kScreenLine)) out.push_back(line);
  return out;
}

TEST_F(SettingsTest, APlayedSessionReportsBothScreensInTheCatalogueOrder) {
  LaunchWith(1, false, true);
  ASSERT_NE(Screen<UIGDPR>(), nullptr);
  const size_t opened = engine::Application::OpenedURLs().size();
  TapOn(UIGDPR::UIName, "Panel/Privacy");
  TapOn(UIGDPR::UIName, "Panel/Start");
  ASSERT_NE(Screen<UIMain>(), nullptr);
  OpenSettings();
  for (const char* row : {"Sound", "Vibrate", "PersonalAds"}) TapOn(UISetting::UIName, std::string("Panel/") + row + "/Toggle");
  for (const char* link : {"Panel/Privacy", "Panel/User"})
    if (Ui().GetUIByName(UISetting::UIName)->transform().Find(link)->gameObject().ActiveInHierarchy())
      TapOn(UISetting::UIName, link);
  EXPECT_GE(engine::Application::OpenedURLs().size(), opened + 2) << "both screens' privacy links opened";
  TapOn(UISetting::UIName, "Panel/Erase");
  TapOn(UISetting::UIName, "DeletePopup/Box/Keep");
  TapOn(UISetting::UIName, "Panel/Close");
  EXPECT_EQ(Screen<UISetting>(), nullptr);
  h->RunFrames(2);

  const Lines expected = {"logClick 00001 Lanch Game",     "setPersonalizedAdAgree true",
                          "logClick 00024 UI GDPR Show",  "logGdprPageShow",
                          "logClick 00025 AgreeGDPR",      "logGdprAgree",
                          "logClick 00004 UI Home Show",   "logClick 00009 Btn Setting",
                          "logClick 00029 UI Setting Show", "logClick 00026 flag_s=False",
                          "logClick 00028 flag_s=False",   "logClick 00027 flag_s=False",
                          "setPersonalizedAdAgree false"};
  EXPECT_EQ(ScreenReports(), expected);
}

}  // namespace
