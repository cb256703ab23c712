/*
 * Checks how CConfig looks up settings in the sdkconfig document, how long it keeps that document
 * and what malformed text gives. UseConfig decides which document is found by putting a fixture
 * folder ahead of the content roots. A document once read is kept until CConfig::Reset, so a swap
 * must come before the first lookup or be followed by a reset.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/resources/Resources.h"
#include "game/services/sdk/CConfig.h"
#include "tests/services/ServicesTestSupport.h"

namespace {

using CUtil::CConfig;
using services_test::ServicesTest;
using testing_support::Harness;

// Built from the path of this source file, so the fixtures are read from the source tree at run
// time.
const std::filesystem::path kFixtures = std::filesystem::path(__FILE__).parent_path() / "fixtures";

// Puts `fixture` in front of the content roots, so its "sdkconfig" is the one found.
void UseConfig(const std::vector<std::filesystem::path>& contentRoots, const char* fixture) {
  std::vector<std::filesystem::path> roots{kFixtures / fixture};
  roots.insert(roots.end(), contentRoots.begin(), contentRoots.end());
  engine::Resources::SetRoots(roots);
  engine::Resources::ClearCache();
}

using CConfigTest = ServicesTest;

TEST_F(CConfigTest, LooksUpSettingsUnderThePlatformSuffixOnly) {
  Harness h;
  UseConfig(engine::Resources::Roots(), "sdkconfig_a");
  EXPECT_EQ(CConfig::Get("ironsource_key"), "key-A");
  // The lookup adds the platform suffix itself, so a key that already carries it finds nothing.
  EXPECT_EQ(CConfig::Get("ironsource_key_android"), std::nullopt);
  EXPECT_EQ(CConfig::Get("missing"), std::nullopt);
  EXPECT_EQ(CConfig::GetArray("networks"), (std::vector<std::string>{"alpha", "beta", "3"}));
  EXPECT_EQ(CConfig::GetArray("ironsource_key"), std::nullopt);
}

TEST_F(CConfigTest, TheDocumentIsReadOnceAndKept) {
  Harness h;
  // Taken before the first swap, so that sdkconfig_b goes ahead of the original roots and not
  // ahead of a list that already starts with sdkconfig_a.
  const auto contentRoots = engine::Resources::Roots();
  UseConfig(contentRoots, "sdkconfig_a");
  EXPECT_EQ(CConfig::Get("ironsource_key"), "key-A");
  UseConfig(contentRoots, "sdkconfig_b");
  EXPECT_EQ(CConfig::Get("ironsource_key"), "key-A");
  CConfig::Reset();
  EXPECT_EQ(CConfig::Get("ironsource_key"), "key-B");
}

TEST_F(CConfigTest, MalformedTextYieldsNoValuesAndOneError) {
  Harness h;
  UseConfig(engine::Resources::Roots(), "sdkconfig_bad");
  EXPECT_EQ(CConfig::Get("ironsource_key"), std::nullopt);
  // The second lookup shows that a failed read is kept too: it adds no second error.
  EXPECT_EQ(CConfig::Get("ironsource_key"), std::nullopt);
  EXPECT_EQ(h.Logs().Errors().size(), 1u);
}

TEST_F(CConfigTest, TheShippedAppKeyIsReadAndNeverLogged) {
  Harness h;
  const auto key = CConfig::Get("ironsource_key");
  // Ends the test on a missing key, because the lines below dereference the optional.
  ASSERT_TRUE(key);
  EXPECT_FALSE(key->empty());
  for (const auto& line : h.Logs().Lines()) EXPECT_EQ(line.find(*key), std::string::npos) << line;
}

}  // namespace
