/*
 * Plays a short scripted session through the SDK facade, then has AnalyticsLogSummary read the log
 * file back into quest, advert and event counts. A second test feeds handwritten lines from a
 * string stream to check where counting starts and what happens to lines that are not calls. The
 * script and the expected counts belong together: a call added to the session changes the numbers
 * in the first test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/services/sdk/AnalyticsLogSummary.h"
#include "game/services/HollyfenMgr.h"
#include "game/services/sdk/HollyfenSDK.h"
#include "tests/services/ServicesTestSupport.h"

namespace {

using services_test::GameScene;
using services_test::ServicesTest;
using testing_support::Harness;

// A short session through the real bridge: a launch, a won and a lost stage, a rewarded
// continue that pays, a money advert closed early, and a declined interstitial.
// The game scene's own manager has started the SDK; the rest is what a short session reports.
void PlayASession() {
  HollyfenSDK::LogQuestBegin(11);
  HollyfenMgr::ClickRecordInt(HollyfenMgr::_00015, 11);
  HollyfenSDK::LogQuestCompleted(11);
  HollyfenSDK::LogQuestBegin(12);
  HollyfenSDK::LogQuestFailed(12);

  HollyfenMgr::Click(HollyfenMgr::_62001);
  HollyfenSDK::OnRewardRequest(HollyfenMgr::_62001, true);
  HollyfenSDK::OnRewardOpen(HollyfenMgr::_62004);
  HollyfenSDK::OnRewardShow(HollyfenMgr::_62006);
  HollyfenSDK::OnRewardFinish(HollyfenMgr::_62003);
  HollyfenSDK::OnRewardClose(HollyfenMgr::_62008);
  HollyfenSDK::OnRewardShow(HollyfenMgr::_62006);
  HollyfenSDK::OnRewardClose(HollyfenMgr::_62005);

  HollyfenSDK::OnRewardRequest(HollyfenMgr::_65002, false);
  HollyfenSDK::OnInterstitialRequest(HollyfenMgr::_66001, false);
}

using AnalyticsLogSummaryTest = ServicesTest;

TEST_F(AnalyticsLogSummaryTest, SummarisesQuestsAndAdvertFunnelsOfARealLog) {
  // Booting the game scene logs the launch event, which is the single launch counted below; the
  // session itself sends none.
  Harness h(GameScene());
  PlayASession();
  std::ifstream log(LocalSdkSink::LogPath());
  const auto s = AnalyticsLogSummary::Read(log, false);
  EXPECT_EQ(s.unreadableLines, 0);
  EXPECT_EQ(s.launches, 1);
  ASSERT_EQ(s.quests.size(), 2u);
  EXPECT_EQ(s.quests.at(11).begun, 1);
  EXPECT_EQ(s.quests.at(11).completed, 1);
  EXPECT_EQ(s.quests.at(12).failed, 1);
  ASSERT_EQ(s.adverts.size(), 3u);
  // Adverts are grouped by the first two digits of the event id, so 62001, 62003 and 62008 all
  // land under 62.
  const auto& reborn = s.adverts.at("62");
  EXPECT_EQ(reborn.placement, "Reborn");
  EXPECT_EQ(reborn.adType, "reward");
  // One ready request, one open, two shows, one finish and two closes. Clicked stays 0 because the
  // Click on _62001 is a plain logClick event, not an advert click.
  EXPECT_EQ(std::vector<int>({reborn.ready, reborn.notReady, reborn.opened, reborn.shown, reborn.clicked,
                              reborn.rewarded, reborn.closed}),
            std::vector<int>({1, 0, 1, 2, 0, 1, 2}));
  EXPECT_EQ(s.adverts.at("65").notReady, 1);
  EXPECT_EQ(s.adverts.at("66").adType, "interstitial");
  EXPECT_EQ(s.events.at("00001 Lanch Game"), 1);
  // The ready request carries the same text as the click, yet the count is 1: advert calls do not
  // add to the event counts.
  EXPECT_EQ(s.events.at("62001 Reborn Show"), 1);
  const std::string text = s.Text();
  EXPECT_NE(text.find("62 Reborn"), std::string::npos) << text;
  EXPECT_NE(text.find("00015 Play Stage Times"), std::string::npos) << text;
}

TEST_F(AnalyticsLogSummaryTest, LastLaunchOnlyStartsAtTheLastLaunchEventAndSkipsBadLines) {
  // The summary recognises a launch by its own copy of this text, so the two constants must stay
  // equal or launches go uncounted.
  EXPECT_STREQ(AnalyticsLogSummary::kLaunchEvent, HollyfenMgr::_00001);
  std::istringstream log(
      R"({"time":"t","method":"logClick","args":[{"string":"00001 Lanch Game"}]})"
      "\n"
      R"({"time":"t","method":"logQuestBegin","args":[{"int":11}]})"
      "\n"
      "half a line\n"
      "\n"
      R"({"time":"t","method":"logClick","args":[{"string":"00001 Lanch Game"}]})"
      "\n"
      R"({"time":"t","method":"logQuestBegin","args":[{"int":21}]})"
      "\n");
  const auto all = AnalyticsLogSummary::Read(log, false);
  EXPECT_EQ(all.launches, 2);
  // Two launches and two quest calls are read. The half line counts as unreadable, while the blank
  // line counts as neither.
  EXPECT_EQ(all.calls, 4);
  EXPECT_EQ(all.unreadableLines, 1);
  EXPECT_EQ(all.quests.size(), 2u);
  // The first read leaves the stream in its end and fail states; without clearing them the seek
  // would fail and the second read would find nothing.
  log.clear();
  log.seekg(0);
  const auto last = AnalyticsLogSummary::Read(log, true);
  // Counting includes the last launch event itself and quest 21 after it; quest 11 of the earlier
  // launch is left out.
  EXPECT_EQ(last.calls, 2);
  ASSERT_EQ(last.quests.size(), 1u);
  EXPECT_EQ(last.quests.begin()->first, 21);
}

}  // namespace
