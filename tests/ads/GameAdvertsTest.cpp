// The adverts on the real game scene: the result screen's advert claim and its interstitial
// rule, the continue offer's advert, each placement's reports in the analytics log, and the game
// held and untouchable while an advert covers it.
#include <algorithm>
#include <regex>

#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "game/screens/UISettlement.h"
#include "game/screens/UITryAgain.h"
#include "tests/ads/AdsFixture.h"
#include "tests/screens/ScreensFixture.h"

namespace {

using ads_test::kAdvertClose;
using ads_test::Texts;
using engine::Time;

using screens_test::kOfferAdvert;
using screens_test::kOfferNoThanks;
using screens_test::kResultAdvert;
using screens_test::kResultClaim;

// The analytics lines of a placement group ("63"): its slots 003 to 008 (the offer's 001/002
// state reports are sent every frame and left out), with any of `extraIds` ("00011").
Texts Placement(const std::string& group, const std::string& extraIds = "^$") {
  const std::regex slot("^log\\w+ " + group + "00[3-8]( |$)");
  const std::regex extra("^log\\w+ (" + extraIds + ")( |$)");
  Texts out;
  for (const std::string& line : flow_test::LogLines())
    if (std::regex_search(line, slot) || std::regex_search(line, extra)) out.push_back(line);
  return out;
}

Texts Interstitial() {
  const std::regex slot("^log\\w+ 6600[1-5]( |$)");
  Texts out;
  for (const std::string& line : flow_test::LogLines())
    if (std::regex_search(line, slot)) out.push_back(line);
  return out;
}

class GameAdvertsTest : public screens_test::ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    LocalAdSdk::Reset();
    Script([](LocalAdSettings&) {});
  }
  // The harness starts the game offline; adverts need the network.
  void LaunchOnline() {
    LaunchWith(1);
    engine::Application::SetNetworkOverride(true);
  }
  void RelaunchOnline() {
    Relaunch();
    engine::Application::SetNetworkOverride(true);
  }
  void TearDown() override {
    h.reset();
    engine::Application::SetNetworkOverride(std::nullopt);
    LocalAdSettings::SetOverride({});
    LocalAdSdk::Reset();
  }
  void Script(std::function<void(LocalAdSettings&)> change) {
    LocalAdSettings::SetOverride([change](LocalAdSettings& s) {
      ads_test::DefaultScript(s);
      change(s);
    });
  }
  LocalAdAdvert* Advert() {
    engine::GameObject* shown = LocalAdSdk::ShownAdvert();
    return shown ? shown->GetComponent<LocalAdAdvert>() : nullptr;
  }
  // The result screen of a won level, counted up, with a rewarded video loaded.
  UISettlement* WonResult() {
    WinLevel();
    return CountedUp();
  }
  UISettlement* CountedUp() {
    UISettlement* result = Screen<UISettlement>();
    if (!result) return nullptr;
    const double start = Time::Now();
    while (!result->ClaimBtn->ActiveSelf() && Time::Now() - start < 3) h->RunFrames(1);
    h->RunFrames(1);
    return result;
  }
  // A run of the current stage wrecked with `cleared` of its zombies killed, the offer open.
  UITryAgain* Wreck(int cleared) {
    Tap(kMiddle);
    Session().ClearZombieCount = cleared;
    Session().AllZombieCount = static_cast<int>(Session().ObjZombies.size()) + cleared;
    Session().OverGame();
    const double wrecked = Time::RealTime();
    while (!Screen<UITryAgain>() && Time::RealTime() - wrecked < 10) h->RunFrames(1);
    h->RunFrames(1);
    return Screen<UITryAgain>();
  }
  // Watches the advert for `seconds` of real time and taps its close button.
  void WatchThenClose(double seconds) {
    h->AdvanceRealTime(seconds);
    Tap(kAdvertClose);
  }
};

// Watched to its reward, the win screen's advert pays three times the reward 2 s later and
// starts the next level; the view reports 006, 003, 008, then 006 and 005 at its close.
TEST_F(GameAdvertsTest, TheWinScreensAdvertPaysThreeTimesTwoSecondsAfterTheReward) {
  LaunchOnline();
  const int level = Session().GameLevel;
  UISettlement* result = WonResult();
  ASSERT_NE(result, nullptr);
  ASSERT_TRUE(result->WatchAdBtn->Interactable()) << "an advert is loaded";
  EXPECT_EQ(result->AdImage[0]->sprite, result->AdHight[0]);
  const int64_t reward = result->money;
  const BigInteger before = Session().BigTotalMoney();

  Tap(kResultAdvert);
  ASSERT_NE(Advert(), nullptr);
  EXPECT_TRUE(Advert()->Rewarded());
  WatchThenClose(4.2);
  h->RunFrames(1);
  const double rewarded = Time::Now();
  EXPECT_FALSE(result->ClaimBtn->ActiveSelf()) << "the plain claim is gone";
  EXPECT_FALSE(result->WatchAdBtn->Interactable());
  RunUntil(rewarded, 1.9);
  EXPECT_EQ(Session().BigTotalMoney(), before);
  RunUntil(rewarded, 2.1);
  EXPECT_EQ(Session().BigTotalMoney(), before + reward * 3);
  EXPECT_EQ(Screen<UISettlement>(), nullptr);
  EXPECT_EQ(Session().GameLevel, level + 1);
  h->AdvanceGameTime(1);
  EXPECT_EQ(Session().BigTotalMoney(), before + reward * 3) << "paid once";
  EXPECT_EQ(Placement("63"), (Texts{"logClick 63004 Win Claim Click", "logAdvOpen 63004 Win Claim Click reward",
                                    "logClick 63006 AD Show", "logAdvContentShow 63006 AD Show reward",
                                    "logClick 63003 Win Claim Finsh", "logAdvRewarded 63003 Win Claim Finsh",
                                    "logClick 63008 AD Close", "logAdvClose 63008 AD Close reward",
                                    "logClick 63006 AD Show", "logAdvContentShow 63006 AD Show reward",
                                    "logClick 63005 Home To Close", "logAdvClose 63005 Home To Close reward"}));
}

// An advert closed before its reward, or one that cannot be shown, pays nothing and leaves the
// offer open; only a view that ran reports its outcome.
TEST_F(GameAdvertsTest, AFailedAdvertOnTheLossScreenPaysNothing) {
  struct Case {
    const char* name;
    bool failToShow;
    Texts reports;
  } cases[] = {
      {"closed early", false,
       {"logClick 64004 Lose Claim Click", "logAdvOpen 64004 Lose Claim Click reward", "logClick 64006 AD Show",
        "logAdvContentShow 64006 AD Show reward", "logClick 64005 Home To Close",
        "logAdvClose 64005 Home To Close reward"}},
      {"failed to show", true, {"logClick 64004 Lose Claim Click", "logAdvOpen 64004 Lose Claim Click reward"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Script([&c](LocalAdSettings& s) { s.failToShow = c.failToShow; });
    LaunchOnline();
    h->AdvanceRealTime(0.6);
    UISettlement::Open(false, 40);
    UISettlement* result = CountedUp();
    ASSERT_NE(result, nullptr);
    const BigInteger before = Session().BigTotalMoney();
    Tap(kResultAdvert);
    EXPECT_EQ(Advert() != nullptr, !c.failToShow);
    if (Advert()) WatchThenClose(1.5);
    h->AdvanceGameTime(2.5);
    EXPECT_EQ(Session().BigTotalMoney(), before);
    EXPECT_EQ(Screen<UISettlement>(), result) << "the offer stays open";
    EXPECT_TRUE(result->ClaimBtn->GetComponent<engine::ui::Button>()->Interactable());
    EXPECT_EQ(Placement("64"), c.reports);
  }
}

// From the tenth result on, every third counted claim shows an interstitial and restarts the
// count; before it none is asked for.
TEST_F(GameAdvertsTest, TheInterstitialShowsFromTheTenthResultAndEveryThirdClaimAfter) {
  LaunchOnline();
  Global::Instance().SetGameInCount(7);
  std::vector<int> counts;
  std::vector<bool> shown;
  for (int result = 8; result <= 13; ++result) {
    UISettlement::Open(false, 5);
    h->RunFrames(2);
    ASSERT_NE(CountedUp(), nullptr);
    Tap(kResultClaim);
    counts.push_back(Session().PlayLevelCount);
    shown.push_back(Advert() != nullptr);
    if (Advert()) {
      EXPECT_FALSE(Advert()->Rewarded());
      WatchThenClose(1.2);
    }
    h->AdvanceGameTime(1.6);  // the next interstitial loads
  }
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 0, 1, 2, 0}));
  EXPECT_EQ(shown, (std::vector<bool>{false, false, true, false, false, true}));
  const Texts one{"logClick 66001",
                  "logAdvReady 66001 interstitial 0",
                  "logClick 66002",
                  "logAdvReady 66002 interstitial 1",
                  "logAdvContentShow 66003 interstitial",
                  "logClick 66003",
                  "logClick 66004",
                  "logAdvContentClick 66004 interstitial",
                  "logClick 66005",
                  "logAdvContentClick 66005 interstitial"};
  Texts twice = one;
  twice.insert(twice.end(), one.begin(), one.end());
  EXPECT_EQ(Interstitial(), twice);
}

// The continue advert in level 3, stage 2: the offer cannot be touched and does not lapse
// behind a 12-second advert, and the reward continues the stage with the zombies left.
TEST_F(GameAdvertsTest, TheContinueAdvertResumesTheSameStageWithTheSameZombies) {
  Script([](LocalAdSettings& s) { s.advertLength = 12; });
  LaunchOnline();
  h->Prefs().SetInt(Global::kCurUserLevel, 2);
  RelaunchOnline();
  Session().GameStage = 2;
  Session().RetryGame(true);
  h->RunFrames(1);
  const auto zombies = Session().ObjZombies;
  ASSERT_FALSE(zombies.empty());
  UITryAgain* offer = Wreck(3);
  ASSERT_NE(offer, nullptr);
  h->AdvanceGameTime(3.5);
  ASSERT_TRUE(offer->noThanksObj->ActiveSelf());
  ASSERT_TRUE(offer->WatchAdBtn->Interactable());

  Tap(kOfferAdvert);
  ASSERT_NE(Advert(), nullptr);
  const float ring = offer->continueProcess->fillAmount;
  h->AdvanceRealTime(5);
  Tap(kOfferNoThanks);  // on the advert's backdrop, not the button below it
  EXPECT_EQ(Screen<UISettlement>(), nullptr);
  h->AdvanceRealTime(7.2);
  ASSERT_NE(Advert(), nullptr);
  EXPECT_TRUE(Advert()->RewardShown());
  EXPECT_EQ(Screen<UITryAgain>(), offer) << "12 s of advert, and the 10 s offer is still open";
  EXPECT_EQ(offer->continueProcess->fillAmount, ring);

  Tap(kAdvertClose);
  h->RunFrames(2);
  EXPECT_EQ(Screen<UITryAgain>(), nullptr);
  EXPECT_EQ(Screen<UISettlement>(), nullptr);
  EXPECT_EQ(Session().GameStage, 2);
  EXPECT_EQ(Session().ObjZombies, zombies);
  EXPECT_FALSE(Session().IsStopGame);
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  h->AdvanceGameTime(1);
  EXPECT_EQ(Placement("62", "00011 Btn Reborn"),
            (Texts{"logClick 00011 Btn Reborn", "logBuy 00011 Btn Reborn", "logClick 62004 Reborn Click flag_s=3-2",
                   "logAdvOpen 62004 Reborn Click reward", "logClick 62006 AD Show",
                   "logAdvContentShow 62006 AD Show reward", "logClick 62003 Reborn Finsh",
                   "logAdvRewarded 62003 Reborn Finsh", "logClick 62008 AD Close",
                   "logAdvClose 62008 AD Close reward", "logClick 62006 AD Show",
                   "logAdvContentShow 62006 AD Show reward", "logClick 62005 Home To Close",
                   "logAdvClose 62005 Home To Close reward"}))
      << "the advert's closing 0.2 s after the reward is reported although the offer has gone, as on the "
         "result screen";
}

}  // namespace
