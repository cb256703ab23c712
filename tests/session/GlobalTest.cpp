/*
 * Checks the player's saved state by going through the Global object on one side and the
 * preference store on the other. Writing with one and reading with the other pins down both the
 * key names and the stored form, which saves made earlier depend on. Some tests relaunch the
 * harness to tell what reached the disk from what was only in memory. The remaining tests cover
 * the prop tables, which are parsed from JSON, and the query text of the privacy page.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "game/session/Global.h"
#include "game/session/UrlQuery.h"
#include "tests/support/Harness.h"

namespace {

using testing_support::Harness;
using testing_support::HarnessOptions;

TEST(Global, FreshStoreReadsTheDefaults) {
  Harness h;
  Global& g = Global::Instance();
  EXPECT_TRUE(g.IsSoundOn());
  EXPECT_TRUE(g.IsVibrateOn());
  EXPECT_TRUE(g.IsPersonalizedExcitingAdOn());
  EXPECT_FALSE(g.IsAcceptGDPR());
  // Prop ids start at 1, so the loop includes kPropCount itself.
  for (int id = 1; id <= Global::kPropCount; ++id) {
    EXPECT_FALSE(g.UnlockProp(id)) << id;
    EXPECT_FALSE(g.UsedProp(id)) << id;
    EXPECT_EQ(g.GetPropCount(id), 0) << id;
  }
  // Tests run the development build, whose starting money is 99999.
  ASSERT_TRUE(engine::Application::IsDevelopmentBuild());
  EXPECT_EQ(g.TotalMoney(), 99999);
  EXPECT_EQ(g.GameCarName(), "Car01");
  EXPECT_EQ(g.GameCarTypeName(), "Car01");
  // The store returns the fallback of 0 for an absent key, so this accepts both a missing key and
  // a stored 0.
  EXPECT_EQ(h.Prefs().GetInt(Global::kCurUserLevel, 0), 0);
  EXPECT_EQ(h.Prefs().GetInt(Global::kBonusStage, 0), 0);
  EXPECT_EQ(g.GameCount(), 0);
  EXPECT_EQ(g.GameFirst(), 0);
  EXPECT_EQ(g.GameInCount(), 0);
  EXPECT_FALSE(g.IsUnlockCarType("Car01"));
  EXPECT_EQ(g.GetUnlockCarName("Car01"), "");
  EXPECT_EQ(g.GetUnlockCarTypeIndex("Car01"), 0);
}

TEST(Global, FlagsReadTrueOnlyForExactlyOneExceptCarTypes) {
  Harness h;
  Global& g = Global::Instance();
  g.SetUnlockProp(2, true);
  EXPECT_TRUE(g.UnlockProp(2));
  EXPECT_EQ(h.Prefs().GetInt("UnlockProp2", -1), 1);
  // A 2 put straight into the store reads as false here and for the sound flag, because only 1
  // counts as on. The same 2 reads as true for a car type below.
  h.Prefs().SetInt("UnlockProp2", 2);
  EXPECT_FALSE(g.UnlockProp(2));
  h.Prefs().SetInt("IsSoundOn", 2);
  EXPECT_FALSE(g.IsSoundOn());
  h.Prefs().SetInt("Car07", 2);
  EXPECT_TRUE(g.IsUnlockCarType("Car07"));
  g.SaveUnlockCarType("Car03");
  EXPECT_EQ(h.Prefs().GetInt("Car03", 0), 1);
  g.SaveUnlockCarName("Car03", "Car03_Red");
  g.SaveUnlockCarTypeIndex("Car03", 2);
  // The car type itself is the key of its unlocked flag, and the suffixes Name and TypeIndex form
  // the other two keys, as in Car03Name.
  EXPECT_EQ(h.Prefs().GetString("Car03Name", ""), "Car03_Red");
  EXPECT_EQ(h.Prefs().GetInt("Car03TypeIndex", 0), 2);
}

TEST(Global, PropCountsUseOneKeyPerProp) {
  Harness h;
  Global& g = Global::Instance();
  g.SetPropCount(1, 5);
  EXPECT_EQ(h.Prefs().GetInt("Prop1", 0), 5);
  EXPECT_EQ(g.GetPropCount(3), 0);
}

TEST(Global, MoneyBeyondSixtyFourBitsSurvivesARelaunch) {
  Harness h;
  // 2 to the power of 70 is 1180591620717411303424, beyond any 64-bit integer, which is why money
  // is stored as decimal text.
  const BigInteger big = BigInteger(1) << 70;
  Global::Instance().SetTotalMoney(big);
  EXPECT_EQ(h.Prefs().GetString(Global::kTotalMoney, ""), "1180591620717411303424");
  Global::Instance().SetTotalMoney(-big);
  EXPECT_EQ(h.Prefs().GetString(Global::kTotalMoney, ""), "-1180591620717411303424");
  h.Relaunch();
  // The negative amount was written last, so this checks the sign as well as the digits after a
  // reload.
  EXPECT_EQ(Global::Instance().TotalMoney(), -big);
}

TEST(Global, StoredMoneyThatIsNotAWholeNumberKeepsWhatCanBeTrusted) {
  Harness h;
  const std::string huge(10'000, '7');
  struct Case {
    std::string stored;
    std::string reads;
    bool warns;
  } cases[] = {
      {"12a", "12", true},   {"", "0", true},     {"--5", "0", true},  {"1e9", "1", true},
      {"abc", "0", true},    {"-", "0", true},    {" 42 ", "42", false}, {"-17", "-17", false},
      {"010", "10", false},  {"+8", "8", false},  {"0", "0", false},   {huge, huge, false},
  };
  for (const auto& c : cases) {
    // Only the first 12 characters are shown, since one case is 10,000 digits long.
    SCOPED_TRACE("stored '" + c.stored.substr(0, 12) + "'");
    // Without this, a warning from an earlier case would still be found and the cases that expect
    // none would fail.
    h.Logs().Clear();
    h.Prefs().SetString(Global::kTotalMoney, c.stored);
    EXPECT_EQ(ToDecimalString(Global::Instance().TotalMoney()), c.reads);
    EXPECT_EQ(h.Logs().Contains("is not a whole number"), c.warns);
  }
}

TEST(Global, ClearDataErasesEverythingAndRestartsAtSceneZero) {
  HarnessOptions options;
  options.scene = "Game";
  options.storedInts = {{Global::kGameCount, 1}};  // the home screen, not a first run that counts itself
  Harness h(options);
  h.RunFrames(2);  // the game has started before the player erases everything
  Global& g = Global::Instance();
  g.SetIsSoundOn(false);
  g.SetGameCount(4);
  g.SetTotalMoney(12345);
  g.SetGameCarName("Car05");
  h.Prefs().SetInt(Global::kCurUserLevel, 9);
  h.Prefs().SetString(Global::kRegTime, "2026-01-01 00:00:00");
  ASSERT_EQ(h.Scene().Name(), "Game");
  g.ClearData();
  // The change of scene takes effect when a frame runs, not inside ClearData itself.
  h.RunFrames(1);
  EXPECT_EQ(h.Scene().Name(), "Splash");
  EXPECT_TRUE(g.IsSoundOn());
  EXPECT_EQ(g.GameCount(), 0);
  EXPECT_EQ(g.TotalMoney(), 99999);
  EXPECT_EQ(g.GameCarName(), "Car01");
  // Asking for the key itself tells an erased entry from one that was merely set back to its
  // default.
  EXPECT_FALSE(h.Prefs().HasKey(Global::kCurUserLevel));
  EXPECT_FALSE(h.Prefs().HasKey(Global::kRegTime));
  h.Relaunch();  // and the erase reached the disk
  EXPECT_TRUE(Global::Instance().IsSoundOn());
  EXPECT_EQ(Global::Instance().GameCarName(), "Car01");
}

TEST(Global, LoadConfigReadsTheShippedPropTables) {
  Harness h;
  Global& g = Global::Instance();
  g.LoadConfig();
  ASSERT_TRUE(g.data1);
  ASSERT_TRUE(g.data2);
  EXPECT_EQ(g.data1->PropData1s.size(), 4u);
  EXPECT_EQ(g.data2->PropData2s.size(), 4u);
  for (const auto& row : g.data1->PropData1s) {
    EXPECT_GE(row.propId, 1);
    EXPECT_LE(row.propId, Global::kPropCount);
  }
}

TEST(PropTables, AbsentOrMistypedMembersReadAsZero) {
  // The three elements cover a missing member, a member of the wrong type and an element that is
  // no object. The first two become rows with zeros in the gaps, and the 7 is skipped, which
  // leaves two rows.
  auto t = PropCfg1Data::Parse(R"({"PropData1s": [{"level": 3}, {"propId": "x", "propNum": 2}, 7]})");
  ASSERT_TRUE(t);
  ASSERT_EQ(t->PropData1s.size(), 2u);
  EXPECT_EQ(t->PropData1s[0].level, 3);
  EXPECT_EQ(t->PropData1s[0].propNum, 0);
  EXPECT_EQ(t->PropData1s[1].propId, 0);
  EXPECT_EQ(t->PropData1s[1].propNum, 2);
  // An object without the list is a valid empty table, whereas an array at the top level or broken
  // JSON gives no table at all.
  EXPECT_TRUE(PropCfg2Data::Parse("{}")->PropData2s.empty());
  EXPECT_FALSE(PropCfg2Data::Parse("[1, 2]"));
  EXPECT_FALSE(PropCfg2Data::Parse("{\"PropData2s\": [}"));
}

TEST(Global, PrivacyPageIsOpenedWithAnEncodedQuery) {
  Harness h;
  // The list of opened addresses belongs to the process and may hold entries from earlier tests,
  // so growth is measured from here.
  const size_t before = engine::Application::OpenedURLs().size();
  Global::Instance().PrivacyURL();
  Global::Instance().UserURL();  // no user-agreement address is configured: nothing opens
  const auto& opened = engine::Application::OpenedURLs();
  ASSERT_EQ(opened.size(), before + 1);
  EXPECT_EQ(opened.back(),
            "https://privacy.deaddrift.games/policy/uri?packageName=com.deaddrift.game&countryCode=ALL"
            "&languageCode=en_US&versionCode=1&type=7");
  // Encoding works on UTF-8 bytes, so é becomes the two groups %C3%A9. A space becomes %20 and not
  // a plus sign.
  EXPECT_EQ(UrlQuery::Encode("a b&c=d/é"), "a%20b%26c%3Dd%2F%C3%A9");
}

}  // namespace
