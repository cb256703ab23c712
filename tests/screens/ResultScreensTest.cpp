// The level result and the continue offer on the real game scene: a won level's count-up and
// claim into the next level, a wreck's offer with its countdown and its way to the loss result,
// the advert buttons greyed while no advert is ready, and the result's stored counters.
#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/screens/UIRunning.h"
#include "game/screens/UISettlement.h"
#include "game/screens/UITryAgain.h"
#include "game/services/HollyfenMgr.h"
#include "game/sound/AudioManager.h"
#include "tests/screens/ScreensFixture.h"

namespace {

using engine::Time;
using screens_test::Names;
using screens_test::ScreensTest;

using screens_test::kOfferBack;
using screens_test::kOfferNoThanks;
using screens_test::kResultAdvert;
using screens_test::kResultClaim;

long Count(const std::vector<std::string>& lines, const std::string& line) {
  return std::count(lines.begin(), lines.end(), line);
}

std::string Click(const char* id) { return std::string("logClick ") + id; }

// Adds the two waits that these tests share: until the continue offer opens and until the result's
// buttons appear. Both give up after a fixed time without failing, so the caller checks what is
// open.
class ResultScreensTest : public ScreensTest {
 protected:
  // A run of stage 1 wrecked with `cleared` of `all` zombies killed: the continue offer opens.
  void Wreck(int cleared, int all) {
    // The tap starts a run from the home screen, so that must be open. The counts are set before
    // OverGame so that the offer shows them, as in 7/35.
    Tap(kMiddle);
    Session().ClearZombieCount = cleared;
    Session().AllZombieCount = all;
    Session().OverGame();
    // The ten seconds only end a wait that would otherwise never stop; nothing is asserted here,
    // so the caller must check for the offer before using it.
    const double wrecked = Time::RealTime();
    while (!Screen<UITryAgain>() && Time::RealTime() - wrecked < 10) h->RunFrames(1);
    h->RunFrames(1);  // its first frame
  }
  // The texts the result's reward shows, each change once, until its buttons appear.
  Names CountUp(UISettlement& result) {
    // Starts with the text already on screen and adds one only when it differs from the last, so
    // repeated values and frames without a step leave no entry.
    Names shown{result.moneyText->text};
    const double start = Time::Now();
    // The claim button appearing marks the end of the count; three seconds is well above the one
    // second it takes.
    while (!result.ClaimBtn->ActiveSelf() && Time::Now() - start < 3) {
      h->RunFrames(1);
      if (result.moneyText->text != shown.back()) shown.push_back(result.moneyText->text);
    }
    return shown;
  }
};

TEST_F(ResultScreensTest, AWonLevelCountsItsRewardUpAndTheClaimPaysOnceAndStartsTheNextLevel) {
  LaunchWith(1);
  // Read before the claim, which moves the session on to the next level.
  const int level = Session().GameLevel;
  WinLevel();
  UISettlement* result = Screen<UISettlement>();
  ASSERT_NE(result, nullptr);
  const int64_t reward = Session().MoneySuccess;
  ASSERT_GT(reward, 0);
  EXPECT_EQ(OpenScreens(), (Names{"UIProp", "UISettlement", "UIMoney"})) << "the run's screens are gone";
  EXPECT_TRUE(result->GameComplete->ActiveSelf());
  EXPECT_FALSE(result->GameLose->ActiveSelf());
  EXPECT_EQ(result->levelText->text, "1");
  // The won level counts when the result opens, before the claim, both in the session and in the
  // stored prefs.
  EXPECT_EQ(Session().CurUserLevel, 1);
  EXPECT_EQ(h->Prefs().GetInt(Global::kCurUserLevel, 0), 1);
  EXPECT_FALSE(result->ClaimBtn->ActiveSelf()) << "no button while the reward counts";

  const double opened = Time::Now();
  const Names shown = CountUp(*result);
  EXPECT_NEAR(Time::Now() - opened, 1.0, 0.1) << "title 0.5 s, then ten steps of 0.05 s";
  EXPECT_EQ(shown.front(), "0");
  EXPECT_EQ(shown.back(), std::to_string(reward));
  EXPECT_TRUE(result->WatchAdBtn->gameObject().ActiveSelf());

  // Taken after the count-up, so the difference after the tap is the claim alone.
  const BigInteger before = Session().BigTotalMoney();
  Tap(kResultClaim);
  EXPECT_EQ(Session().BigTotalMoney(), before + reward);
  EXPECT_EQ(Screen<UISettlement>(), nullptr);
  EXPECT_EQ(Session().GameLevel, level + 1);
  EXPECT_EQ(Session().GameStage, 1);
  EXPECT_EQ(Session().PlayLevelCount, 1);
  ASSERT_NE(Screen<UILevelShow>(), nullptr);
  EXPECT_EQ(Screen<UILevelShow>()->levelNumText->text, "2");
  EXPECT_EQ(OpenScreens().front(), "UIMain") << "the home screen goes to the back";
  // One second gives the money display time to finish counting and a second payment time to show.
  h->AdvanceGameTime(1);
  EXPECT_EQ(MoneyText(), ToDecimalString(before + reward));
  EXPECT_EQ(Session().BigTotalMoney(), before + reward) << "paid once";
  EXPECT_EQ(Count(flow_test::LogLines(), Click(HollyfenMgr::_00010)), 1);
  EXPECT_EQ(Count(flow_test::LogLines(), Click(HollyfenMgr::_00007)), 1);
}

TEST_F(ResultScreensTest, TheRewardCountsUpInTenTruncatedStepsThenShowsItExactly) {
  // The step is the reward / 10 with the rest cut off: 25 gives steps of 2 up to 20 and then jumps
  // to 25, and 1005 gives steps of 100 up to 1000. For 7 the step is 0, so the text stays at 0
  // through all ten steps and CountUp records only 0 and 7.
  struct Case {
    int64_t reward;
    Names shown;
  } cases[] = {
      {25, {"0", "2", "4", "6", "8", "10", "12", "14", "16", "18", "20", "25"}},
      {7, {"0", "7"}},  // ten steps of 0
      {1005, {"0", "100", "200", "300", "400", "500", "600", "700", "800", "900", "1000", "1005"}},
  };
  LaunchWith(1);
  for (const Case& c : cases) {
    UISettlement::Open(true, c.reward);
    UISettlement* result = Screen<UISettlement>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(CountUp(*result), c.shown) << c.reward;
    // Closed and given a frame, so the next case gets a new screen whose text starts at 0 again.
    Ui().CloseUIByName(UISettlement::UIName);
    h->RunFrames(1);
  }
}

TEST_F(ResultScreensTest, WithNoAdvertReadyTheAdvertButtonsAreGreyAndDead) {
  LaunchWith(1);
  WinLevel();
  UISettlement* result = Screen<UISettlement>();
  ASSERT_NE(result, nullptr);
  // Waits until the buttons are up, so the grey look and the taps below meet the screen as the
  // player gets it.
  CountUp(*result);
  EXPECT_FALSE(result->WatchAdBtn->Interactable());
  EXPECT_EQ(result->AdImage[0]->sprite, "Button/Neutral");
  EXPECT_EQ(result->AdClaimText->color, glm::vec4(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(result->AdX3Text->color, glm::vec4(0.5f, 0.5f, 0.5f, 1));
  auto lines = flow_test::LogLines();
  EXPECT_EQ(Count(lines, Click(HollyfenMgr::_64002)), 1) << "the report on creation, before the result is known";
  EXPECT_GT(Count(lines, Click(HollyfenMgr::_63002)), 10) << "every frame";
  EXPECT_EQ(Count(lines, Click(HollyfenMgr::_63001)), 0);

  // A touch on the grey button starts nothing; the plain claim still works.
  Tap(kResultAdvert);
  EXPECT_EQ(Count(flow_test::LogLines(), Click(HollyfenMgr::_63004)), 0);
  EXPECT_TRUE(result->ClaimBtn->GetComponent<engine::ui::Button>()->Interactable());
  Tap(kResultClaim);
  EXPECT_EQ(Screen<UISettlement>(), nullptr);

  // The continue offer greys its advert button the same way.
  Wreck(1, 4);
  // The claim has brought the home screen back, so the tap in Wreck can start a run.
  UITryAgain* offer = Screen<UITryAgain>();
  ASSERT_NE(offer, nullptr);
  h->AdvanceGameTime(1.2);
  EXPECT_TRUE(offer->WatchAdBtn->gameObject().ActiveSelf()) << "shown once the bar has filled";
  EXPECT_FALSE(offer->WatchAdBtn->Interactable());
  EXPECT_EQ(offer->AdImage[0]->sprite, "Button/Neutral");
  EXPECT_EQ(offer->AdContinueText->color, glm::vec4(0.5f, 0.5f, 0.5f, 1));
  lines = flow_test::LogLines();
  EXPECT_GT(Count(lines, Click(HollyfenMgr::_62002)), 10);
  EXPECT_EQ(Count(lines, Click(HollyfenMgr::_62001)), 0);
}

// An advert request that shows nothing (none loaded) reports its click, holds the plain claim
// dead for 2 s, and pays nothing.
TEST_F(ResultScreensTest, AnAdvertClaimThatShowsNothingLocksTheClaimForTwoSecondsAndPaysNothing) {
  LaunchWith(1);
  UISettlement::Open(false, 40);
  UISettlement* result = Screen<UISettlement>();
  ASSERT_NE(result, nullptr);
  CountUp(*result);
  const BigInteger before = Session().BigTotalMoney();
  auto* claim = result->ClaimBtn->GetComponent<engine::ui::Button>();
  // Called directly because no advert is ready: the button is dead then, and a tap would not reach
  // this.
  result->OnAdvBtnClick();
  EXPECT_FALSE(claim->Interactable());
  EXPECT_EQ(Count(flow_test::LogLines(), Click(HollyfenMgr::_64004)), 1);
  const double clicked = Time::Now();
  // Checked 0.1 s either side of the two seconds, so a lock that is too short or too long fails.
  RunUntil(clicked, 1.9);
  EXPECT_FALSE(claim->Interactable());
  RunUntil(clicked, 2.1);
  EXPECT_TRUE(claim->Interactable());
  EXPECT_EQ(Session().BigTotalMoney(), before);
  EXPECT_EQ(Screen<UISettlement>(), result) << "the offer stays open";
  EXPECT_EQ(Count(flow_test::LogLines(), Click(HollyfenMgr::_64006)), 0) << "no advert, no outcome";
}

TEST_F(ResultScreensTest, TheOfferShowsTheStageProgressAndNoThanksThreeSecondsAfterOpening) {
  LaunchWith(1);
  // 7 / 35 = 0.2, the fill the progress bar must end on below.
  Wreck(7, 35);
  UITryAgain* offer = Screen<UITryAgain>();
  ASSERT_NE(offer, nullptr);
  const Names screens = OpenScreens();
  ASSERT_GE(screens.size(), 3u);
  // Opened behind the money and the level number, the offer moves itself to the front.
  EXPECT_EQ(Names(screens.end() - 3, screens.end()), (Names{"UIMoney", "UILevelShow", "UITryAgain"}));
  EXPECT_EQ(std::count(screens.begin(), screens.end(), "UIRunning"), 0);
  EXPECT_EQ(offer->LevelProcessText->text, "7/35");
  EXPECT_FALSE(offer->WatchAdBtn->gameObject().ActiveSelf());

  const double opened = Time::Now();
  RunUntil(opened, 0.5);
  // Half a second in, the bar is partway to 0.2, while the countdown has used 0.5 of its 10
  // seconds: 1 - 0.05 = 0.95.
  EXPECT_GT(offer->LevelProcess->fillAmount, 0.05f);
  EXPECT_LT(offer->LevelProcess->fillAmount, 0.2f);
  EXPECT_NEAR(offer->continueProcess->fillAmount, 0.95f, 0.01f);
  RunUntil(opened, 1.05);
  EXPECT_FLOAT_EQ(offer->LevelProcess->fillAmount, 0.2f);
  RunUntil(opened, 2.9);
  EXPECT_FALSE(offer->noThanksObj->ActiveSelf());
  RunUntil(opened, 3.1);
  EXPECT_TRUE(offer->noThanksObj->ActiveSelf());
  EXPECT_EQ(Count(flow_test::LogLines(), Click(HollyfenMgr::_00006)), 1);
}

TEST_F(ResultScreensTest, TheLapsedCountdownOpensTheLossResultOnceAndItsClaimReplaysTheLevel) {
  LaunchWith(1);
  const int level = Session().GameLevel;
  Wreck(3, 10);
  const int64_t lossReward = Session().MoneyFailed;
  const double opened = Time::Now();
  // The countdown runs ten seconds; at 9.9 s the offer must still stand, and by 10.2 s it must
  // have given way to the result.
  RunUntil(opened, 9.9);
  EXPECT_NE(Screen<UITryAgain>(), nullptr);
  EXPECT_EQ(Screen<UISettlement>(), nullptr);
  RunUntil(opened, 10.2);
  EXPECT_EQ(Screen<UITryAgain>(), nullptr);
  EXPECT_EQ(Screen<UILevelShow>(), nullptr);
  UISettlement* result = Screen<UISettlement>();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(OpenScreens().back(), "UIMoney");
  EXPECT_FALSE(result->IsSuccess);
  EXPECT_TRUE(result->GameLose->ActiveSelf());
  EXPECT_EQ(result->money, lossReward);
  EXPECT_EQ(Session().CurUserLevel, 0) << "a loss counts no level won";

  CountUp(*result);
  const BigInteger before = Session().BigTotalMoney();
  Tap(kResultClaim);
  EXPECT_EQ(Session().BigTotalMoney(), before + lossReward);
  EXPECT_EQ(Session().GameLevel, level) << "the same level again";
  EXPECT_EQ(Session().GameStage, 1);
  EXPECT_NE(Screen<UIMain>(), nullptr);
  EXPECT_EQ(Count(flow_test::LogLines(), Click(HollyfenMgr::_00008)), 1);
}

TEST_F(ResultScreensTest, DecliningJustBeforeTheTimeOutOpensTheLossResultOnce) {
  LaunchWith(1);
  Wreck(2, 8);
  const double opened = Time::Now();
  // With 0.1 s left, a countdown that went on after the tap would lapse well before the 11 s mark
  // and open a second result.
  RunUntil(opened, 9.9);
  Tap(kOfferNoThanks);
  EXPECT_EQ(Screen<UITryAgain>(), nullptr);
  ASSERT_NE(Screen<UISettlement>(), nullptr);
  EXPECT_FALSE(Screen<UISettlement>()->IsSuccess);
  RunUntil(opened, 11);
  const Names screens = OpenScreens();
  EXPECT_EQ(std::count(screens.begin(), screens.end(), "UISettlement"), 1);
  const auto lines = flow_test::LogLines();
  EXPECT_EQ(Count(lines, Click(HollyfenMgr::_00014)), 1);
  EXPECT_EQ(Count(lines, Click(HollyfenMgr::_00008)), 1);
}

TEST_F(ResultScreensTest, TheOffersBackButtonAbandonsTheLevelForTheHomeScreen) {
  LaunchWith(1);
  const int level = Session().GameLevel;
  Wreck(2, 8);
  Tap(kOfferBack);
  EXPECT_EQ(Screen<UITryAgain>(), nullptr);
  EXPECT_EQ(Screen<UISettlement>(), nullptr);
  EXPECT_NE(Screen<UIMain>(), nullptr);
  EXPECT_EQ(Session().GameLevel, level);
  // Past the offer's ten seconds, so a countdown still running would have opened the loss result
  // by now.
  h->AdvanceGameTime(11);
  EXPECT_EQ(Screen<UISettlement>(), nullptr) << "the countdown went with the offer";
}

// The offer's loop takes over from the run's music at the run's music level, every time the
// offer opens, and starts from its beginning each time.
TEST_F(ResultScreensTest, TheOffersLoopTakesOverAtTheRunMusicsLevelAtEveryOpening) {
  LaunchWith(1);
  AudioManager* audio = AudioManager::Instance();
  ASSERT_NE(audio, nullptr);
  // Three rounds, since a level carried over from one opening to the next would only show from the
  // second on. Each round ends back on the home screen, where the next tap starts a run.
  for (int opening = 1; opening <= 3; ++opening) {
    SCOPED_TRACE("opening " + std::to_string(opening));
    Tap(kMiddle);
    h->RunFrames(2);
    UIRunning* hud = Screen<UIRunning>();
    ASSERT_NE(hud, nullptr);
    const engine::AudioSource* runMusic = hud->GetComponent<engine::AudioSource>();
    ASSERT_NE(runMusic, nullptr);
    ASSERT_TRUE(runMusic->IsPlaying());
    // Copied as a number, because the run HUD and its audio source are gone once the offer is
    // open.
    const float runLevel = runMusic->volume;

    Wreck(2, 8);
    ASSERT_NE(Screen<UITryAgain>(), nullptr);
    ASSERT_TRUE(audio->Music.contains("修车"));
    // The source is reached through AudioManager, not the offer, so it can still be asked after
    // the offer closes.
    const engine::AudioSource& loop = *audio->Music.at("修车");
    EXPECT_TRUE(loop.IsPlaying());
    EXPECT_FLOAT_EQ(loop.volume, runLevel);
    EXPECT_LT(loop.Time(), 0.1f) << "each opening starts the loop from its beginning";
    // Half a second past the end of the clip: a sound that did not repeat would have stopped.
    h->AdvanceRealTime(loop.clip->Length() + 0.5);
    EXPECT_TRUE(loop.IsPlaying());
    EXPECT_FLOAT_EQ(loop.volume, runLevel) << "the level holds as the loop comes round";
    Tap(kOfferBack);
    EXPECT_FALSE(loop.IsPlaying());
  }
}

TEST_F(ResultScreensTest, AWonBonusStageCountsABonusStageAndShowsNoLevelNumber) {
  LaunchWith(1);
  // Marks the stage as a bonus stage, so opening a won result must raise the bonus counter and
  // leave the level counters at 0.
  Session().IsGameLevel = false;
  UISettlement::Open(true, 10);
  h->RunFrames(2);
  UISettlement* result = Screen<UISettlement>();
  ASSERT_NE(result, nullptr);
  EXPECT_FALSE(result->levelText->gameObject().ActiveSelf());
  EXPECT_EQ(Session().BonusStage, 1);
  EXPECT_EQ(h->Prefs().GetInt(Global::kBonusStage, 0), 1);
  EXPECT_EQ(Session().CurUserLevel, 0);
  EXPECT_EQ(h->Prefs().GetInt(Global::kCurUserLevel, 0), 0);
}

// The interstitial is asked for only from the tenth result on, after three counted claims; the
// tenth result primes the count so its own claim asks at once. None is ready, so the count is
// not reset.
TEST_F(ResultScreensTest, TheInterstitialIsAskedForFromTheTenthResultOn) {
  // With 8 results before, this is the ninth and the claim only counts 1. With 9, it is the tenth:
  // the count is primed to 3, the claim makes it 4 and asks. With 10, nothing is primed again, so
  // the claim counts 1 and does not ask.
  struct Case {
    int resultsBefore;
    int playLevelCountAfterClaim;
    long asked;
  } cases[] = {{8, 1, 0}, {9, 4, 1}, {10, 1, 0}};
  for (const Case& c : cases) {
    LaunchWith(1);
    Global::Instance().SetGameInCount(c.resultsBefore);
    UISettlement::Open(false, 5);
    h->RunFrames(2);
    // The counter stops at 10: 8 becomes 9, 9 becomes 10 and 10 stays.
    EXPECT_EQ(Global::Instance().GameInCount(), std::min(c.resultsBefore + 1, 10)) << c.resultsBefore;
    CountUp(*Screen<UISettlement>());
    Tap(kResultClaim);
    EXPECT_EQ(Session().PlayLevelCount, c.playLevelCountAfterClaim) << c.resultsBefore;
    EXPECT_EQ(Count(flow_test::LogLines(), Click(HollyfenMgr::_66001)), c.asked) << c.resultsBefore;
    EXPECT_EQ(Count(flow_test::LogLines(), Click(HollyfenMgr::_66002)), 0) << "no interstitial is ready";
  }
}

}  // namespace
