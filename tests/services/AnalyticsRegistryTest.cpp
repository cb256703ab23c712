/*
 * Checks what the first use of _Analytics stores in the preferences and which back-ends an event
 * reaches as they are switched on and off. The first test relaunches on altered preferences to
 * show that the record is not written again. The second compares the exact calls in the SDK log,
 * so both the order of the switches and the order of the back-ends matter.
 */
#include <gtest/gtest.h>

#include <regex>

#include "engine/platform/Application.h"
#include "game/services/analytics/_Analytics.h"
#include "game/session/Global.h"
#include "tests/services/ServicesTestSupport.h"

namespace {

using CUtil::_Analytics;
using services_test::LoggedCalls;
using services_test::ServicesTest;
using testing_support::Harness;

using AnalyticsRegistry = ServicesTest;

TEST_F(AnalyticsRegistry, FirstUseRecordsTheFirstLaunchOnce) {
  Harness h;
  ASSERT_NE(_Analytics::Instance(), nullptr);
  const std::string regTime = h.Prefs().GetString(Global::kRegTime, "");
  EXPECT_TRUE(std::regex_match(regTime, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ)"))) << regTime;
  EXPECT_EQ(h.Prefs().GetString(Global::kRegVersion, ""), engine::Application::Version());
  EXPECT_NE(h.Find("_Analytics"), nullptr);
  EXPECT_TRUE(HollyfenSDK::IsInited());  // the publisher back-end starts the SDK

  // Values that a new recording would not produce: if the relaunch wrote again, the current time
  // and version would replace them.
  h.Prefs().SetString(Global::kRegTime, "2020-01-01T00:00:00Z");
  h.Prefs().SetString(Global::kRegVersion, "0.0.1");
  h.Relaunch();
  ASSERT_NE(_Analytics::Instance(), nullptr);
  EXPECT_EQ(h.Prefs().GetString(Global::kRegTime, ""), "2020-01-01T00:00:00Z");
  EXPECT_EQ(h.Prefs().GetString(Global::kRegVersion, ""), "0.0.1");
}

TEST_F(AnalyticsRegistry, EventsReachOnlyTheEnabledBackEnds) {
  Harness h;
  Hashtable table;
  table.Set("flag_s", std::string("on"));
  table.Set("position_x_l", int32_t{4});
  table.Set("sound", true);
  _Analytics::LogEvent("evt", table);
  _Analytics::SetLoggerEnabled("flurry", true);
  _Analytics::SetLoggerEnabled("hollyfen", false);
  // An unknown name is ignored: no logger is created for it, as the null result of getLogger shows
  // further down.
  _Analytics::SetLoggerEnabled("nobody", true);
  _Analytics::LogEvent("evt", table);
  _Analytics::SetLoggerEnabled("branch", true);
  _Analytics::LogEvent("bare");
  // The first event reaches hollyfen alone, with typed values. The second reaches flurry alone,
  // where 4 becomes "4" and true becomes "True". The third reaches flurry and then branch, and
  // even without a table both send an empty params entry.
  EXPECT_EQ(LoggedCalls(),
            (std::vector<std::string>{
                R"({"method":"logClick","args":[{"string":"evt"}],"params":{"kind":"Bundle","entries":{"flag_s":{"string":"on"},"position_x_l":{"int":4},"sound":{"boolean":true}}}})",
                R"({"method":"logByFlurry","args":[{"string":"evt"}],"params":{"kind":"HashMap","entries":{"flag_s":{"string":"on"},"position_x_l":{"string":"4"},"sound":{"string":"True"}}}})",
                R"({"method":"logByFlurry","args":[{"string":"bare"}],"params":{"kind":"HashMap","entries":{}}})",
                R"({"method":"logByBranch","args":[{"string":"bare"}],"params":{"kind":"Bundle","entries":{}}})"}));
  EXPECT_EQ(_Analytics::getLogger("nobody"), nullptr);
  ASSERT_NE(_Analytics::getLogger("hollyfen"), nullptr);
  // A back-end that is switched off stays registered and is merely flagged.
  EXPECT_TRUE(_Analytics::getLogger("hollyfen")->disable);
}

}  // namespace
