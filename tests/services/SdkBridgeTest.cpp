/*
 * Checks how typed SDK calls become JSON calls, which debug lines they write and how the JSON is
 * read back. Tests of the core give it a sink that records into the fixture's vector, while tests
 * of the HollyfenSDK facade read the calls from its log. Table values are the delicate part:
 * LogClick and LogEvent refuse a table with an unsupported value, whereas LogByFacebook drops the
 * value and still sends.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/Application.h"
#include "game/services/sdk/HollyfenSDK.h"
#include "game/services/sdk/HollyfenVantleSDKCore.h"
#include "tests/services/ServicesTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

using Core = HollyfenVantleSDKCore;
using services_test::ServicesTest;

// Records calls in a vector it does not own, which must outlive the sink. Questions get fixed
// answers: true for a flag, and no text, which leaves the core to use the caller's default.
class RecordingSink : public SdkSink {
 public:
  explicit RecordingSink(std::vector<SdkCall>& calls) : calls_(calls) {}
  void Send(const SdkCall& call) override { calls_.push_back(call); }
  bool AskFlag(const SdkCall& call) override {
    calls_.push_back(call);
    return true;
  }
  std::optional<std::string> AskText(const SdkCall& call) override {
    calls_.push_back(call);
    return std::nullopt;
  }

 private:
  std::vector<SdkCall>& calls_;
};

class SdkBridge : public ServicesTest {
 protected:
  // Gives the calls as compact JSON text, so a comparison covers key order and value types as well
  // as values.
  std::vector<std::string> Sent() const {
    std::vector<std::string> out;
    for (const auto& c : calls) out.push_back(c.ToJson().dump());
    return out;
  }
  // Declared before core because core's sink keeps a reference to it: members are built in this
  // order and destroyed in reverse.
  std::vector<SdkCall> calls;
  Core core{std::make_unique<RecordingSink>(calls)};
};

TEST_F(SdkBridge, TableValuesKeepTheirExactTypes) {
  Hashtable table;
  table.Set("s", std::string("text"));
  table.Set("i", int32_t{-7});
  // 2 to the power 40 is 1099511627776, too large for 32 bits, so a value narrowed on the way
  // would show.
  table.Set("l", int64_t{1} << 40);
  // 0.5 and 0.25 are exact in binary, so their printed text does not depend on rounding.
  table.Set("f", 0.5f);
  table.Set("d", 0.25);
  table.Set("b", true);
  table.Set("i", int32_t{8});  // a key set again keeps its place and takes the new value
  // The same table goes through both entry points: LogEvent names its event by number, LogClick by
  // text, and the entries must come out alike.
  EXPECT_TRUE(core.LogEvent(HollyfenSDK::TEVOR_CLICK, table));
  EXPECT_TRUE(core.LogClick("00026", table));
  const std::string entries =
      R"({"s":{"string":"text"},"i":{"int":8},"l":{"long":1099511627776},"f":{"float":0.5},"d":{"double":0.25},"b":{"boolean":true}})";
  EXPECT_EQ(Sent(), (std::vector<std::string>{
                        R"({"method":"logEvent","args":[{"int":67262581}],"params":{"kind":"Bundle","entries":)" +
                            entries + "}}",
                        R"({"method":"logClick","args":[{"string":"00026"}],"params":{"kind":"Bundle","entries":)" +
                            entries + "}}"}));
}

TEST_F(SdkBridge, ATableWithAValueOfAnotherKindIsRefusedWhole) {
  const std::vector<std::pair<std::string, Hashtable::Value>> refused = {
      {"missing", std::monostate{}},
      {"list", std::vector<std::string>{"a", "b"}},
  };
  for (const auto& [key, value] : refused) {
    // A new capture for each case, so the two errors counted below are one for each refused call.
    testing_support::LogCapture logs;
    Hashtable table;
    // A valid entry goes in first to show that one bad value stops the whole call and not just its
    // own entry.
    table.Set("fine", int32_t{1});
    table.Set(key, value);
    EXPECT_FALSE(core.LogClick("00031 Use Props", table)) << key;
    EXPECT_FALSE(core.LogEvent(HollyfenSDK::TEVOR_CLICK, table)) << key;
    EXPECT_TRUE(calls.empty()) << key;
    EXPECT_EQ(logs.Errors().size(), 2u) << key;
    // The message says that only value types may be put in a Hashtable, and it must name the
    // offending key.
    EXPECT_TRUE(logs.Contains(std::string("Hashtable里只能放值类型, key=") + key)) << key;
  }
}

TEST_F(SdkBridge, FacebookTablesLeaveOutWhatTheyCannotCarry) {
  Hashtable table;
  table.Set("fb_level", int32_t{3});
  // Left out because of its type, although 5 would fit an int; the int and boolean entries around
  // it are still sent.
  table.Set("big", int64_t{5});
  table.Set("none", std::monostate{});
  table.Set("fb_success", false);
  core.LogByFacebook("fb_mobile_level_achieved", table);
  EXPECT_EQ(Sent(), (std::vector<std::string>{
                        R"({"method":"logByFacebook","args":[{"string":"fb_mobile_level_achieved"}],"params":{"kind":"Bundle","entries":{"fb_level":{"int":3},"fb_success":{"boolean":false}}}})"}));
}

TEST_F(SdkBridge, EnumerationsAreSentAsTheSdkCodes) {
  core.LogAdvReady("61001 Try For Free Show", Core::ADVType::REWARD, true);
  // The flag travels as a number: true is 1, and false is 0 in the facade test below.
  core.LogAdvOpen("66002", static_cast<Core::ADVType>(9));
  // A value outside the enumeration is still sent, with an empty ad type.
  core.LogCoreOperation("op", Core::CoreOpeStatus::FAILED);
  core.LogQuestCompleted(12, Core::QuestType::SUB, "q", "name", 3, 4);
  core.LogRegister("account", "guest", 30, Core::Gender::FEMALE);
  // An unknown gender falls back to 0, while FEMALE is sent as 2.
  core.LogRegister("account", "guest", 30, static_cast<Core::Gender>(7));
  EXPECT_EQ(Sent(), (std::vector<std::string>{
                        R"({"method":"logAdvReady","args":[{"string":"61001 Try For Free Show"},{"string":"reward"},{"int":1}]})",
                        R"({"method":"logAdvOpen","args":[{"string":"66002"},{"string":""}]})",
                        R"({"method":"logCoreOperation","args":[{"string":"op"},{"string":"f"}]})",
                        R"({"method":"logQuestCompleted","args":[{"int":12},{"string":"sub"},{"string":"q"},{"string":"name"},{"int":3},{"int":4}]})",
                        R"({"method":"logRegister","args":[{"string":"account"},{"string":"guest"},{"int":30},{"int":2}]})",
                        R"({"method":"logRegister","args":[{"string":"account"},{"string":"guest"},{"int":30},{"int":0}]})"}));
}

TEST_F(SdkBridge, AdvertCallsOfTheFacadeFixTheirAdTypes) {
  testing_support::Harness h;
  // The ad type comes from the facade method and not from the id, so even the made-up ids "b" and
  // "n" get theirs. The finish call is the exception: logAdvRewarded carries the id alone.
  HollyfenSDK::OnRewardRequest("65002 Get Money Hide", false);
  HollyfenSDK::OnInterstitialShow("66003");
  HollyfenSDK::OnBannerClick("b");
  HollyfenSDK::OnNativeShow("n");
  HollyfenSDK::OnRewardFinish("61003 Try For Free Finsh");
  HollyfenSDK::OnInterstitialClose("66005");
  EXPECT_EQ(services_test::LoggedCalls(),
            (std::vector<std::string>{
                R"({"method":"logAdvReady","args":[{"string":"65002 Get Money Hide"},{"string":"reward"},{"int":0}]})",
                R"({"method":"logAdvContentShow","args":[{"string":"66003"},{"string":"interstitial"}]})",
                R"({"method":"logAdvContentClick","args":[{"string":"b"},{"string":"banner"}]})",
                R"({"method":"logAdvContentShow","args":[{"string":"n"},{"string":"native"}]})",
                R"({"method":"logAdvRewarded","args":[{"string":"61003 Try For Free Finsh"}]})",
                R"({"method":"logAdvClose","args":[{"string":"66005"},{"string":"interstitial"}]})"}));
}

TEST_F(SdkBridge, EveryCallWritesOneDebugLineAndKeepsIdentifiersOut) {
  testing_support::LogCapture logs;
  core.LogClick("00013 Btn Change Color");
  // The identifiers contain the word "secret", so one search at the end covers both the login and
  // the payment line.
  core.LogLogin("player-secret-id", "7");
  core.LogPaySuccess("txn-secret", "card", "EUR", 0.99, 100, "pack", 1);
  core.GetCloudAttributeValue("speed", "3");
  if (!engine::Application::IsDevelopmentBuild()) {
    EXPECT_TRUE(logs.Lines().empty());  // release builds log no SDK call
    return;
  }
  ASSERT_EQ(logs.Lines().size(), 4u);
  EXPECT_EQ(logs.Lines()[0], "[HollyfenSDK] LogClick() called with: name=00013 Btn Change Color");
  // The recording sink answers with no text, so the default 3 is also the result that gets logged.
  EXPECT_EQ(logs.Lines()[3], "[HollyfenSDK] GetCloudAttributeValue() called with: key=speed, defaultValue=3, result=3");
  for (const auto& line : logs.Lines()) {
    EXPECT_EQ(line.find("secret"), std::string::npos) << line;
  }
}

TEST_F(SdkBridge, InitWritesItsDebugLineOnce) {
  testing_support::LogCapture logs;
  // Needs an SDK that nothing has started yet; this test boots no harness, which could start it.
  EXPECT_FALSE(HollyfenSDK::IsInited());
  HollyfenSDK::Init();
  HollyfenSDK::Init();
  EXPECT_TRUE(HollyfenSDK::IsInited());
  // The second Init must add no line, so a development build writes one and a release build none.
  const int expected = engine::Application::IsDevelopmentBuild() ? 1 : 0;
  EXPECT_EQ(std::count(logs.Lines().begin(), logs.Lines().end(), "[HollyfenSDK] Init() called"), expected);
}

TEST(SdkCallJson, ReadsBackWhatItWrites) {
  // Holds one argument of each kind, string, int, long, float, double and boolean, plus a table,
  // so a kind lost in either direction changes the JSON.
  SdkCall call{"logPaySuccess", {std::string("t"), int32_t{1}, int64_t{-2}, 1.5f, 2.5, false}, SdkCall::Table{SdkCall::TableKind::HashMap, {{"k", std::string("v")}}}};
  const auto json = call.ToJson();
  auto back = SdkCall::FromJson(json);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->ToJson(), json);
  // Number text under "int" is not converted, and "Map" is not a known table kind: either makes
  // FromJson return an empty result for the whole call.
  EXPECT_FALSE(SdkCall::FromJson(nlohmann::ordered_json::parse(R"({"method":"x","args":[{"int":"1"}]})")));
  EXPECT_FALSE(SdkCall::FromJson(nlohmann::ordered_json::parse(R"({"method":"x","args":[],"params":{"kind":"Map","entries":{}}})")));
}

}  // namespace
