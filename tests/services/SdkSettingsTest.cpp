#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/Application.h"
#include "game/services/sdk/HollyfenSDK.h"
#include "game/services/sdk/SdkSettings.h"
#include "tests/services/ServicesTestSupport.h"

namespace {

using services_test::LoggedCalls;
using services_test::ServicesTest;
using testing_support::Harness;

void WriteDataSettings(const Harness& h, const std::string& text) {
  std::ofstream(h.DataDir() / SdkSettings::kFileName) << text;
}

using SdkSettingsTest = ServicesTest;

TEST_F(SdkSettingsTest, ShippedSettingsAnswerOutsideEuropeWithPersonalisedAdsAllowed) {
  Harness h;
  EXPECT_FALSE(HollyfenSDK::IsEurope());
  EXPECT_TRUE(HollyfenSDK::IsPersonalizedAdAgree());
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
  EXPECT_EQ(HollyfenSDK::GetCloudAttributeValue("bad", "1"), "1");
  EXPECT_EQ(HollyfenSDK::GetCloudFileContent("Quarnish.g"), "rules");
  WriteDataSettings(h, "{ not json");
  EXPECT_FALSE(HollyfenSDK::IsEurope());
}

TEST_F(SdkSettingsTest, ThePersonalisedAdAnswerIsRememberedAcrossLaunches) {
  Harness h;
  WriteDataSettings(h, R"({"isEurope": true})");
  HollyfenSDK::SetPersonalizedAdAgree(false);
  EXPECT_FALSE(HollyfenSDK::IsPersonalizedAdAgree());
  h.Relaunch();
  EXPECT_FALSE(HollyfenSDK::IsPersonalizedAdAgree());
  EXPECT_TRUE(HollyfenSDK::IsEurope());  // the other members of the file are kept
  HollyfenSDK::SetPersonalizedAdAgree(true);
  EXPECT_TRUE(HollyfenSDK::IsPersonalizedAdAgree());
}

}  // namespace
