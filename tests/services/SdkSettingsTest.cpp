/*
 * Checks the answers HollyfenSDK takes from the shipped settings and from a file in the data
 * folder that overrides them, and how the advert consent is stored in that file. The tests rewrite
 * the file while a harness is running and expect the next question to reflect it, so an answer
 * must not be held from an earlier read. The last two put a full device and a FIFO in the way,
 * which ties them to a system that has /dev/full and mkfifo.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/platform/Application.h"
#include "game/services/sdk/HollyfenSDK.h"
#include "game/services/sdk/SdkSettings.h"
#include "tests/services/ServicesTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

using services_test::LoggedCalls;
using services_test::ServicesTest;
using testing_support::Harness;

void WriteDataSettings(const Harness& h, const std::string& text) {
  // The temporary stream replaces the old text and closes at the end of this statement, so the
  // next question finds a complete file.
  std::ofstream(h.DataDir() / SdkSettings::kFileName) << text;
}

using SdkSettingsTest = ServicesTest;

TEST_F(SdkSettingsTest, ShippedSettingsAnswerOutsideEuropeWithPersonalisedAdsAllowed) {
  Harness h;
  EXPECT_FALSE(HollyfenSDK::IsEurope());
  EXPECT_TRUE(HollyfenSDK::IsPersonalizedAdAgree());
  // With no id configured the caller gets an empty string although the logged result is null; a
  // missing cloud file stays nullopt for the caller too.
  EXPECT_EQ(HollyfenSDK::GetCID(), "");
  EXPECT_EQ(HollyfenSDK::GetCloudAttributeValue("speed", "fallback"), "fallback");
  EXPECT_EQ(HollyfenSDK::GetCloudFileContent("Quarnish.g"), std::nullopt);
  EXPECT_EQ(LoggedCalls(), (std::vector<std::string>{
                               R"({"method":"isEurope","args":[],"result":false})",
                               R"({"method":"isPersonalizedAdEnable","args":[],"result":true})",
                               R"({"method":"getCID","args":[],"result":null})",
                               R"({"method":"getCloudAttributeValue","args":[{"string":"speed"},{"string":"fallback"}],"result":"fallback"})",
                               R"({"method":"getCloudFileContent","args":[{"string":"Quarnish.g"}],"result":null})"}));
}

TEST_F(SdkSettingsTest, TheDataFolderFileOverridesMemberByMember) {
  Harness h;
  WriteDataSettings(h, R"({"isEurope": true, "personalizedAdEnable": "no", "cid": "dev-7",
                           "cloudAttributes": {"speed": "9", "bad": 3}, "cloudFiles": {"Quarnish.g": "rules"}})");
  EXPECT_TRUE(HollyfenSDK::IsEurope());
  EXPECT_TRUE(HollyfenSDK::IsPersonalizedAdAgree());  // a member of the wrong kind is ignored
  EXPECT_EQ(HollyfenSDK::GetCID(), "dev-7");
  EXPECT_EQ(HollyfenSDK::GetCloudAttributeValue("speed", "1"), "9");
  // The number 3 is not text, so the caller's default is used, while "speed" from the same object
  // still counts.
  EXPECT_EQ(HollyfenSDK::GetCloudAttributeValue("bad", "1"), "1");
  EXPECT_EQ(HollyfenSDK::GetCloudFileContent("Quarnish.g"), "rules");
  WriteDataSettings(h, "{ not json");
  // Text that does not parse drops the whole file: the answer returns to the shipped false, not to
  // the true read a moment ago.
  EXPECT_FALSE(HollyfenSDK::IsEurope());
}

TEST_F(SdkSettingsTest, ThePersonalisedAdAnswerIsRememberedAcrossLaunches) {
  Harness h;
  WriteDataSettings(h, R"({"isEurope": true})");
  HollyfenSDK::SetPersonalizedAdAgree(false);
  EXPECT_FALSE(HollyfenSDK::IsPersonalizedAdAgree());
  // The refusal has to come back from storage here, not from the state of the first launch.
  h.Relaunch();
  EXPECT_FALSE(HollyfenSDK::IsPersonalizedAdAgree());
  EXPECT_TRUE(HollyfenSDK::IsEurope());  // the other members of the file are kept
  HollyfenSDK::SetPersonalizedAdAgree(true);
  EXPECT_TRUE(HollyfenSDK::IsPersonalizedAdAgree());
}

}  // namespace

namespace {

// A full disk: the new text cannot be written, so the old file must stay as it was and the
// failure must be said.
TEST_F(SdkSettingsTest, AFullDiskKeepsTheOldSettingsFileAndSaysSo) {
  Harness h;
  const std::string before = R"({"isEurope": true})";
  WriteDataSettings(h, before);
  const auto path = h.DataDir() / SdkSettings::kFileName;
  // The new settings are written to a ".tmp" file beside the old one first. The link sends that
  // write to /dev/full, which opens normally but fails writes for lack of space, so the error
  // shows only once data is written out.
  std::filesystem::create_symlink("/dev/full", path.string() + ".tmp");
  testing_support::LogCapture logs;
  SdkSettings::StorePersonalizedAdEnable(false);
  std::ifstream in(path);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), before);
  EXPECT_TRUE(logs.Contains("the old file is kept")) << (logs.Lines().empty() ? "nothing logged" : logs.Lines()[0]);
  // The kept file must still be readable as settings, not just hold the same bytes.
  EXPECT_TRUE(HollyfenSDK::IsEurope());
}

// A FIFO where a settings file should be is passed over at once, not waited on.
TEST_F(SdkSettingsTest, ASettingsFileThatIsNotAFileIsPassedOver) {
  Harness h;
  const auto path = h.DataDir() / SdkSettings::kFileName;
  // Opening a FIFO for reading normally blocks until a writer appears, so the file's kind has to
  // be checked before it is opened or the test would hang.
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  testing_support::LogCapture logs;
  EXPECT_FALSE(HollyfenSDK::IsEurope());
  EXPECT_TRUE(logs.Contains("is not a regular file; using the shipped settings"));
}

}  // namespace
