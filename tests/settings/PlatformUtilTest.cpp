// The platform utilities as the desktop offers them: leaving for home minimises (nothing to do
// headless), the language comes from the locale, a shared text goes through the SDK and onto
// the clipboard, and the SDK settings asset falls back to an empty one.
#include <stdlib.h>

#include "game/services/platform/HollyfenData.h"
#include "game/services/platform/PlatformUtil.h"
#include "game/services/platform/_Share.h"
#include "game/services/platform/_SystemUtil.h"
#include "tests/settings/SettingsFixture.h"

namespace {

using settings_test::SettingsTest;

TEST(PlatformUtilTest, TheLanguageComesFromTheLocale) {
  const struct {
    const char* lang;
    const char* language;
  } rows[] = {{"de_DE.UTF-8", "de_DE"}, {"pt_BR", "pt_BR"}, {"fr", "fr"}, {"C", "en"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.lang);
    unsetenv("LANGUAGE");
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", row.lang, 1);
    EXPECT_EQ(PlatformUtil::GetCurrentLanguage(), row.language);
  }
}

TEST_F(SettingsTest, HeadlessBackToHomeKeepsTheGameRunning) {
  Launch();
  const int before = engine::Application::MinimizeRequests();
  PlatformUtil::BackToHome();
  EXPECT_EQ(engine::Application::MinimizeRequests(), before + 1);
  h->RunFrames(2);
  EXPECT_FALSE(h->App().ShouldQuit());
  EXPECT_NE(MainManager::Instance(), nullptr);
}

TEST_F(SettingsTest, ASharedTextGoesThroughTheSdkAndOntoTheClipboard) {
  Launch();
  const size_t before = LogSize();
  CUtil::_Share::ShareText("Dead Drift", "I cleared level 12!", "https://example.org");
  EXPECT_EQ(LinesFrom(before, "shareText"),
            (std::vector<std::string>{"shareText Dead Drift Dead Drift I cleared level 12!"}));
  EXPECT_EQ(engine::Application::ClipboardText(), "I cleared level 12!");
  EXPECT_EQ(CUtil::_SystemUtil::gdprMember(), HollyfenSDK::IsEurope());
}

TEST_F(SettingsTest, TheSdkSettingsAssetFallsBackToAnEmptyOne) {
  Launch();
  HollyfenData::Reset();
  EXPECT_EQ(HollyfenData::Instance().facebookApplicationId, "");
  EXPECT_EQ(&HollyfenData::Instance(), &HollyfenData::Instance()) << "loaded once and kept";
}

}  // namespace
