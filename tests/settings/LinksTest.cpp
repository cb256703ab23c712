// The policy links: the address opened is the configured one with its encoded query, the link
// buttons play no sound and leave the screen open, and the desktop opener hands a link with
// quotes or semicolons to the system opener as one argument.
#include <stdlib.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/platform/UrlOpener.h"
#include "tests/prefs/PrefsDir.h"
#include "tests/settings/SettingsFixture.h"

namespace {

using settings_test::SettingsTest;

TEST_F(SettingsTest, ThePrivacyLinkOpensTheConfiguredAddressWithItsEncodedQuery) {
  for (const char* screen : {UISetting::UIName, UIGDPR::UIName}) {
    SCOPED_TRACE(screen);
    LaunchWith(1, false, std::string(screen) == UIGDPR::UIName);
    if (!Ui().GetUIByName(screen)) OpenSettings();
    engine::Application::SetPackageId("com.dead\"drift;game");
    const size_t opened = engine::Application::OpenedURLs().size();
    TapOn(screen, "Panel/Privacy");
    ASSERT_EQ(engine::Application::OpenedURLs().size(), opened + 1);
    EXPECT_EQ(engine::Application::OpenedURLs().back(),
              "https://privacy.deaddrift.games/policy/uri?packageName=com.dead%22drift%3Bgame&countryCode=ALL"
              "&languageCode=en_US&versionCode=1&type=7");
    EXPECT_NE(Ui().GetUIByName(screen), nullptr) << "the screen stays open";
    engine::Transform* user = Ui().GetUIByName(screen)->transform().Find("Panel/User");
    ASSERT_NE(user, nullptr);
    EXPECT_FALSE(user->gameObject().ActiveSelf()) << "no user agreement is configured, so its button is hidden";
  }
}

// A stand-in for the system's opener, first on PATH, that writes its argument count and
// arguments to the file named by DD_OPENED_FILE.
TEST(UrlOpenerTest, ALinkWithQuotesAndSemicolonsReachesTheOpenerAsOneArgument) {
  PrefsDir dir;
  const auto script = dir.File("xdg-open");
  const auto record = dir.File("opened.txt");
  std::ofstream(script) << "#!/bin/sh\n{ echo \"$#\"; printf '%s\\n' \"$@\"; } > \"$DD_OPENED_FILE.tmp\"\n"
                           "mv \"$DD_OPENED_FILE.tmp\" \"$DD_OPENED_FILE\"\n";
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  const std::string oldPath = getenv("PATH") ? getenv("PATH") : "";
  setenv("PATH", (dir.Path().string() + ":" + oldPath).c_str(), 1);
  setenv("DD_OPENED_FILE", record.c_str(), 1);
  const std::string url = "https://example.org/a?q=it's \"x\"; rm -rf ~&b=$(id)|`id`";
  EXPECT_TRUE(engine::UrlOpener::Open(url));
  for (int i = 0; i < 200 && !std::filesystem::exists(record); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  setenv("PATH", oldPath.c_str(), 1);
  std::ifstream in(record);
  std::string count, argument;
  std::getline(in, count);
  std::getline(in, argument);
  EXPECT_EQ(count, "1");
  EXPECT_EQ(argument, url);
}

}  // namespace
