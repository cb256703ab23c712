/*
 * Compares the JSON calls that HollyfenMgr sends through the SDK, on creation and from its static
 * click functions, with expected lines put together by small builders. Whole lists are compared,
 * so the order of calls counts as much as their text. Booting the game scene already logs calls of
 * its own; tests that look at later ones note the log's length first and compare what was added
 * since.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "game/services/HollyfenMgr.h"
#include "game/services/sdk/HollyfenSDK.h"
#include "game/session/Global.h"
#include "tests/services/ServicesTestSupport.h"

namespace {

using services_test::GameScene;
using services_test::LoggedCalls;
using services_test::LoggedCallsSince;
using services_test::ServicesTest;
using testing_support::Harness;
using Calls = std::vector<std::string>;

// The name is pasted in without JSON escaping, so it must not contain quotes or backslashes.
std::string Click(const std::string& name) {
  return R"({"method":"logClick","args":[{"string":")" + name + R"("}]})";
}
// An empty name gives an empty args list, not a list holding an empty string.
std::string Plain(const std::string& method, const std::string& name = "") {
  if (name.empty()) return R"({"method":")" + method + R"(","args":[]})";
  return R"({"method":")" + method + R"(","args":[{"string":")" + name + R"("}]})";
}
// The entries are raw JSON with their own braces, and their keys must stand in the order in which
// the code sets them, because the comparison is on text.
std::string ClickWith(const std::string& name, const std::string& entries) {
  return R"({"method":"logClick","args":[{"string":")" + name + R"("}],"params":{"kind":"Bundle","entries":)" +
         entries + "}}";
}

// Adds a manager next to the one the game scene already has. Its calls are expected at once, with
// no frame run in between.
void CreateManager(Harness& h) { h.Scene().CreateObject("HollyfenMgr")->AddComponent<HollyfenMgr>(); }

using HollyfenMgrTest = ServicesTest;

TEST_F(HollyfenMgrTest, CreationStartsTheSdkAndReportsTheLaunch) {
  // The game scene carries the manager: booting it starts the SDK with the stored consent
  // (personalised adverts default to on).
  Harness h(GameScene());
  EXPECT_TRUE(HollyfenSDK::IsInited());
  // The ad controller it creates asks whether the player is in Europe to tell the advert SDK
  // the consent.
  EXPECT_EQ(LoggedCalls(), (Calls{Click("00001 Lanch Game"), Plain("logMainPageShow"),
                                  R"({"method":"setPersonalizedAdAgree","args":[{"boolean":true}]})",
                                  R"({"method":"isEurope","args":[],"result":false})"}));
  // A manager created after the player declined passes the refusal on.
  Global::Instance().SetIsPersonalizedExcitingAdOn(false);
  // Counted after the switch is changed, so that the list below holds only what creating the
  // manager sends.
  const size_t before = LoggedCalls().size();
  CreateManager(h);
  // The launch is reported again and the stored refusal goes out as false, but the isEurope
  // question from the boot does not come back.
  EXPECT_EQ(LoggedCallsSince(before), (Calls{Click("00001 Lanch Game"), Plain("logMainPageShow"),
                                             R"({"method":"setPersonalizedAdAgree","args":[{"boolean":false}]})"}));
}

TEST_F(HollyfenMgrTest, ClickSendsTheExtraSdkEventOfItsId) {
  Harness h(GameScene());
  // Each id is paired with the full list of calls it must cause: logClick first, then the extra
  // SDK event if it has one. 00010 and 62004 have none, so a second call from them would fail the
  // comparison.
  const std::vector<std::pair<const char*, Calls>> cases = {
      {HollyfenMgr::_00013, {Click("00013 Btn Change Color"), Plain("logBuy", "00013 Btn Change Color")}},
      {HollyfenMgr::_00011, {Click("00011 Btn Reborn"), Plain("logBuy", "00011 Btn Reborn")}},
      {HollyfenMgr::_00012, {Click("00012 Btn Unlock Random"), Plain("logBuy", "00012 Btn Unlock Random")}},
      {HollyfenMgr::_00024, {Click("00024 UI GDPR Show"), Plain("logGdprPageShow")}},
      {HollyfenMgr::_00025, {Click("00025 AgreeGDPR"), Plain("logGdprAgree")}},
      {HollyfenMgr::_00023, {Click("00023 CancelGDPR"), Plain("logGdprDisagree")}},
      {HollyfenMgr::_00001, {Click("00001 Lanch Game"), Plain("logMainPageShow")}},
      {HollyfenMgr::_00010, {Click("00010 Btn Claim")}},
      {"00013 Btn Change Colour", {Click("00013 Btn Change Colour")}},  // only the exact id counts
      {HollyfenMgr::_62004, {Click("62004 Reborn Click")}},
  };
  for (const auto& [id, expected] : cases) {
    // Measured anew for each id, so one failing case does not shift the calls compared for the
    // next.
    const size_t before = LoggedCalls().size();
    HollyfenMgr::Click(id);
    EXPECT_EQ(LoggedCallsSince(before), expected) << id;
  }
}

TEST_F(HollyfenMgrTest, RecordCallsSendOneClickWithTheirTable) {
  Harness h(GameScene());
  const size_t boot = LoggedCalls().size();
  // Text travels under flag_s, the first number under position_x_l and the second under
  // position_y_l. "True" stays a string here and does not become a boolean.
  HollyfenMgr::ClickRecordString(HollyfenMgr::_00026, "True");
  HollyfenMgr::ClickRecordString(HollyfenMgr::_00031, "3-2", 4);
  HollyfenMgr::ClickRecordInt(HollyfenMgr::_00032, 7);
  // An id outside the constants is sent as given, and a negative number and the largest 32-bit int
  // go through unchanged.
  HollyfenMgr::ClickRecordInt("00099", -1, 2147483647);
  EXPECT_EQ(LoggedCallsSince(boot),
            (Calls{ClickWith("00026", R"({"flag_s":{"string":"True"}})"),
                   ClickWith("00031 Use Props", R"({"flag_s":{"string":"3-2"},"position_x_l":{"int":4}})"),
                   ClickWith("00032 Gain Props", R"({"position_x_l":{"int":7}})"),
                   ClickWith("00099", R"({"position_x_l":{"int":-1},"position_y_l":{"int":2147483647}})")}));
}

TEST_F(HollyfenMgrTest, AStageQuestSendsTheQuestCallWithItsPairedRecord) {
  Harness h(GameScene());
  const size_t boot = LoggedCalls().size();
  // Stage 1 of the first level (stored level 0) is quest 11; stage 2 of level 3 is 42.
  const int first = 1 + 0 * 10 + 10;
  // 2 + 3 * 10 + 10 = 42. Numbers stay distinct for stages 1 to 10: an eleventh stage of stored
  // level 0 would give 21, the same as stage 1 of stored level 1.
  const int later = 2 + 3 * 10 + 10;
  // The quest call and its record are independent: neither sends the other, so a caller has to
  // make both, as each pair here does.
  HollyfenSDK::LogQuestBegin(first);
  HollyfenMgr::ClickRecordInt(HollyfenMgr::_00015, first);
  HollyfenSDK::LogQuestCompleted(first);
  HollyfenMgr::ClickRecordInt(HollyfenMgr::_00016, first);
  HollyfenSDK::LogQuestFailed(later);
  HollyfenMgr::ClickRecordInt(HollyfenMgr::_00017, later);
  EXPECT_EQ(LoggedCallsSince(boot), (Calls{R"({"method":"logQuestBegin","args":[{"int":11}]})",
                                  ClickWith("00015 Play Stage Times", R"({"position_x_l":{"int":11}})"),
                                  R"({"method":"logQuestCompleted","args":[{"int":11}]})",
                                  ClickWith("00016 Win Stage Times", R"({"position_x_l":{"int":11}})"),
                                  R"({"method":"logQuestFailed","args":[{"int":42}]})",
                                  ClickWith("00017 Lose Stage Times", R"({"position_x_l":{"int":42}})")}));
}

// Needs no fixture, since it reads constants and sends nothing.
TEST(HollyfenMgrIds, CatalogueTextsAreTheGamesOwn) {
  // Held as strings so that the comparison is on text and not on pointers. The text is the event's
  // name in the log, so spellings such as "Lanch" and "Finsh" and bare numbers such as "00028"
  // count as they stand; changing one would start a separate event.
  const std::vector<std::pair<std::string, std::string>> ids = {
      {HollyfenMgr::_00001, "00001 Lanch Game"},     {HollyfenMgr::_00019, "00019 Unlock Cars Time"},
      {HollyfenMgr::_00028, "00028"},                {HollyfenMgr::_00030, "00030 Fps Per Game"},
      {HollyfenMgr::_61003, "61003 Try For Free Finsh"}, {HollyfenMgr::_63005, "63005 Home To Close"},
      {HollyfenMgr::_66005, "66005"},                {HollyfenMgr::_67004, "67004 Change Color Click"},
      {HollyfenMgr::_69008, "69008 AD Close"},
  };
  for (const auto& [constant, text] : ids) EXPECT_EQ(constant, text);
}

}  // namespace
