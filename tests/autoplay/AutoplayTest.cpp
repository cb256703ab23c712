// The autopilot playing real levels through the touch screen: a small two-stage level from the
// home screen to its claimed result, with its stages' times and the counters the result leaves
// in the store; the same level claimed with an advert, with its payout and its analytics story;
// and the same seed giving the same level twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "engine/platform/Application.h"
#include "engine/resources/Resources.h"
#include "game/autoplay/AutoplayRun.h"
#include "game/screens/UIManager.h"
#include "game/screens/UISettlement.h"
#include "tests/ads/AdsFixture.h"
#include "tests/flow/FlowFixture.h"
#include "tests/support/LogCapture.h"

namespace {

// Two minutes of play at 60 frames a second is far more than the small level needs.
constexpr int kFrameBound = 60 * 120;

class AutoplayTest : public flow_test::FlowTest {
 protected:
  // A returning player on the home screen, with level 1 made the small fixture level: two
  // stages of six zombies each.
  void LaunchOnSmallLevel() {
    Launch();
    engine::Resources::SetRoots({std::filesystem::path(__FILE__).parent_path() / "fixtures", DD_CONTENT_DIR,
                                 DD_GENERATED_CONTENT_DIR});
    Session().RetryGame(false);
  }

  // Plays until one level has ended (or the frame bound is hit) and returns its summary.
  // `eachFrame` runs after every frame.
  std::optional<LevelSummary> PlayOneLevel(AutopilotOptions pilot = {}, const std::function<void()>& eachFrame = {}) {
    AutoplayRunOptions options;
    options.levels = 1;
    options.pilot = pilot;
    AutoplayRun run(h->App(), options, [](const std::string&) {});
    for (int frame = 0; frame < kFrameBound && run.Frame(); ++frame)
      if (eachFrame) eachFrame();
    EXPECT_EQ(run.Errors(), 0);
    if (run.Levels().size() != 1) return std::nullopt;
    return run.Levels().front();
  }
};

TEST_F(AutoplayTest, ASmallLevelIsPlayedFromTheHomeScreenToItsClaimedResult) {
  LaunchOnSmallLevel();
  const BigInteger bankBefore = Session().BigTotalMoney();

  const auto level = PlayOneLevel({.visitGarage = false});  // the bank changes by the reward alone
  ASSERT_TRUE(level) << "no result within " << kFrameBound << " frames";
  EXPECT_EQ(level->outcome, LevelOutcome::Won) << level->Line();
  EXPECT_EQ(level->level, 1);
  EXPECT_EQ(level->scene, 1);
  EXPECT_EQ(level->stagesCleared, 2);
  EXPECT_EQ(level->stages, 2);
  EXPECT_EQ(level->killed, 12);
  // Each stage's times: all six of its zombies dead, half of them no later than nine tenths,
  // and the two stages' driven seconds making up the level's.
  ASSERT_EQ(level->stageTimes.size(), 2u);
  double stagesDriven = 0;
  for (int i = 0; i < 2; ++i) {
    const StageTimes& stage = level->stageTimes[static_cast<size_t>(i)];
    EXPECT_EQ(stage.stage, i + 1) << stage.Line(1);
    EXPECT_EQ(stage.zombies, 6) << stage.Line(1);
    EXPECT_EQ(stage.killed, 6) << stage.Line(1);
    EXPECT_GT(stage.halfSeconds, 0) << stage.Line(1);
    EXPECT_LE(stage.halfSeconds, stage.nineTenthsSeconds) << stage.Line(1);
    EXPECT_LE(stage.nineTenthsSeconds, stage.drivenSeconds) << stage.Line(1);
    stagesDriven += stage.drivenSeconds;
  }
  EXPECT_NEAR(stagesDriven, level->drivenSeconds, 1e-9);
  // The claimed reward (100 per stage) and whatever coins were picked up by then (60 a stage).
  EXPECT_GE(level->money, 200);
  EXPECT_LE(level->money, 200 + 2 * 60);
  EXPECT_EQ(Session().BigTotalMoney() - bankBefore, level->money);

  EXPECT_EQ(h->Prefs().GetInt(Global::kCurUserLevel, 0), 1) << "the won level is counted";
  EXPECT_EQ(h->Prefs().GetInt(Global::kGameInCount, 0), 1) << "one result was shown";
  Relaunch();  // the bank reaches the store when the game quits
  EXPECT_EQ(ParseBigInteger(h->Prefs().GetString(Global::kTotalMoney, "")).value, bankBefore + level->money);
}

TEST_F(AutoplayTest, TheSameSeedPlaysTheSameLevelTwice) {
  std::string first;
  for (int run = 0; run < 2; ++run) {
    h.reset();
    LaunchOnSmallLevel();
    const auto level = PlayOneLevel();
    ASSERT_TRUE(level) << "run " << run << ": no result within " << kFrameBound << " frames";
    std::string lines;
    for (const StageTimes& stage : level->stageTimes) lines += stage.Line(level->level) + "\n";
    lines += level->Line();
    if (run == 0) first = lines;
    else EXPECT_EQ(lines, first);
  }
}

// The whole loop with adverts that always fill: drive both stages, claim with the advert,
// watch it to its reward and close it. The bank gets three times the reward on top of the
// coins, and the analytics log tells the level's story in order.
TEST_F(AutoplayTest, ALevelClaimedWithAnAdvertPaysThreeTimesTheRewardAndLogsEachStep) {
  LocalAdSdk::Reset();
  LocalAdSettings::SetOverride(ads_test::DefaultScript);
  LaunchOnSmallLevel();
  engine::Application::SetNetworkOverride(true);  // the harness starts offline; adverts need it
  const BigInteger bankBefore = Session().BigTotalMoney();

  // The result screen's reward, and what the bank gained in each frame that changed it while
  // the screen was open or as it closed (coins still flying in, then the payout).
  int64_t reward = 0;
  std::vector<BigInteger> gains;
  BigInteger lastBank = 0;
  bool resultOpen = false;
  const auto level = PlayOneLevel({.takeAdverts = true, .visitGarage = false}, [&] {
    const UISettlement* result = UIManager::Instance()->OpenScreen<UISettlement>(UISettlement::UIName);
    const BigInteger bank = Session().BigTotalMoney();
    if (result && !resultOpen) reward = result->money;
    else if (resultOpen && bank != lastBank) gains.push_back(bank - lastBank);
    resultOpen = result != nullptr;
    lastBank = bank;
  });
  engine::Application::SetNetworkOverride(std::nullopt);
  LocalAdSettings::SetOverride({});
  ASSERT_TRUE(level) << "no result within " << kFrameBound << " frames";

  EXPECT_EQ(level->outcome, LevelOutcome::Won) << level->Line();
  EXPECT_EQ(reward, 200);
  // The last gain is the payout. A coin still flying in may land in the same frame (the small
  // level's coins are 10 each, 60 a stage), so it is three times the reward with at most a
  // stage's coins besides, and every gain before it is a coin.
  ASSERT_FALSE(gains.empty());
  EXPECT_GE(gains.back(), BigInteger(3 * reward)) << "the advert claim pays three times the reward";
  EXPECT_LE(gains.back(), BigInteger(3 * reward + 60)) << "and no more";
  const auto coin = [&](const BigInteger& gain) { return gain < BigInteger(reward); };
  EXPECT_TRUE(std::all_of(gains.begin(), gains.end() - 1, coin)) << "and pays once";
  EXPECT_EQ(Session().BigTotalMoney() - bankBefore, level->money);
  EXPECT_EQ(h->Prefs().GetInt(Global::kCurUserLevel, 0), 1);
  EXPECT_EQ(h->Prefs().GetInt(Global::kGameInCount, 0), 1);

  // Every line but the availability reports the home screen and the result send over and over.
  const std::regex availability("^log\\w+ 6[1-4]00[12] ");
  std::vector<std::string> story;
  for (const std::string& line : flow_test::LogLines())
    if (!std::regex_search(line, availability)) story.push_back(line);
  const std::vector<std::string> expected = {
      // The EU question: once for the advert SDK's consent, once for the launch decision.
      "logClick 00001 Lanch Game", "logMainPageShow", "setPersonalizedAdAgree true", "isEurope", "isEurope",
      "logClick 00004 UI Home Show",
      "logQuestBegin 11", "logClick 00015 Play Stage Times position_x_l=11", "logQuestCompleted 11",
      "logClick 00016 Win Stage Times position_x_l=11",
      "logQuestBegin 12", "logClick 00015 Play Stage Times position_x_l=12", "logQuestCompleted 12",
      "logClick 00016 Win Stage Times position_x_l=12",
      "logClick 00007 UI Level Win Show",
      "logClick 63004 Win Claim Click", "logAdvOpen 63004 Win Claim Click reward",
      "logClick 63006 AD Show", "logAdvContentShow 63006 AD Show reward",
      "logClick 63003 Win Claim Finsh", "logAdvRewarded 63003 Win Claim Finsh",
      "logClick 63008 AD Close", "logAdvClose 63008 AD Close reward",
      // The controller's closing false after the reward's true.
      "logClick 63006 AD Show", "logAdvContentShow 63006 AD Show reward",
      "logClick 63005 Home To Close", "logAdvClose 63005 Home To Close reward"};
  EXPECT_EQ(story, expected);
}

}  // namespace

namespace {

// An error at shutdown (here the quit save, whose folder has become a file) still counts
// against the run and so reaches its exit status.
TEST_F(AutoplayTest, ErrorsLoggedWhileShuttingDownAreCounted) {
  Launch();
  AutoplayRunOptions options;
  options.levels = 1;
  AutoplayRun run(h->App(), options, [](const std::string&) {});
  ASSERT_TRUE(run.Frame());
  ASSERT_EQ(run.Errors(), 0);
  std::filesystem::remove_all(h->DataDir());
  std::ofstream(h->DataDir()) << "not a folder";
  h->Prefs().SetInt("changed", 1);
  testing_support::LogCapture logs;  // the expected error is not a test failure
  run.Finish();
  EXPECT_GE(run.Errors(), 1);
  EXPECT_NE(run.FinalLine().find("errors "), std::string::npos);
  EXPECT_EQ(run.FinalLine().find("errors 0"), std::string::npos) << run.FinalLine();
}

}  // namespace
