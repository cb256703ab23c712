// The clown bonus and the bonus stages on the real game scene: a level won with a clown killed,
// the big clown tapped to its burst and the payout; when bonus stages are open; what a won bonus
// stage counts; what the clown count survives.
#include "engine/core/Random.h"
#include "game/catalog/ContentNames.h"
#include "game/enemies/BigClown.h"
#include "game/enemies/UIClown.h"
#include "game/screens/UIMain.h"
#include "game/screens/UIManager.h"
#include "game/screens/UISettlement.h"
#include "tests/flow/FlowFixture.h"

namespace {

using engine::Time;
using flow_test::FlowTest;

// Shared steps for the bonus tests. KillAClown raises the session's clown count, and
// WinLevelAndClaim takes the level through its result, after which a counted clown brings on the
// big clown.
class ClownBonusTest : public FlowTest {
 protected:
  UIManager& Screens() { return *UIManager::Instance(); }
  template <class T>
  T* Open(const char* name) { return Screens().OpenScreen<T>(name); }
  // An effect shown in front of the interface camera.
  engine::GameObject* InFront(const char* effect) { return h->Find(std::string("UICamera/") + effect); }

  // A clown made where a zombie died, shown a second later, then run over.
  void KillAClown(const glm::vec3& at) {
    // The new clown is picked up as the last entry of ObjZombies, so it must be read before frames
    // run or another zombie is added. A failed ASSERT leaves only this helper, and the calling
    // test goes on.
    MainManager& s = Session();
    s.CreateZombieClown(at);
    Zombie* clown = s.ObjZombies.back().Get();
    ASSERT_EQ(clown->zombieType, ZombieType::ZombieClown);
    h->AdvanceGameTime(1.1);
    clown->Die(at);
  }

  // The level's last stage cleared and its result claimed.
  void WinLevelAndClaim() {
    // Wins the level only when the active stage is its last one, so a caller in an ordinary level
    // has to move to MaxStage first.
    KillStage();
    h->AdvanceRealTime(6);
    UISettlement* result = Open<UISettlement>(UISettlement::UIName);
    ASSERT_NE(result, nullptr);
    h->AdvanceGameTime(1.5);  // the reward has counted up
    result->OnClaimBtnClick();
    h->RunFrames(2);
  }
};

TEST_F(ClownBonusTest, AWonLevelWithAClownKilledEndsWithTheBigClownTappedToItsBurstAndPaid) {
  Launch();
  MainManager& s = Session();
  // Starting on the last stage lets a single KillStage win the whole level.
  s.GameStage = s.MaxStage;
  s.RetryGame(true);
  h->RunFrames(1);
  s.StartGame();
  KillAClown(s.ObjZombies.front()->transform().Position());
  EXPECT_EQ(s.ClearClownCount, 1);
  UIClown* clown = Open<UIClown>(UIClown::UIName);
  ASSERT_NE(clown, nullptr);
  ASSERT_NE(InFront(ContentNames::Effect::kClownLogo), nullptr);  // the head on its way
  h->AdvanceGameTime(1);
  EXPECT_EQ(InFront(ContentNames::Effect::kClownLogo), nullptr);
  EXPECT_TRUE(clown->Icon->ActiveSelf());
  EXPECT_EQ(clown->txtClownNum->text, "X1");

  WinLevelAndClaim();
  // Read after the level's reward is claimed, so the later difference is the clown payout alone.
  const BigInteger beforeBonus = s.BigTotalMoney();
  EXPECT_FALSE(Screens().GetUIByName(UIMain::UIName)->ActiveSelf());  // out of the big clown's way
  h->AdvanceGameTime(1);
  ASSERT_TRUE(s.bigClown);
  ASSERT_TRUE(s.AnimClick);
  EXPECT_TRUE(s.AnimClick->IsPlaying(BigClown::kJump));
  EXPECT_TRUE(clown->ClickPanel->ActiveSelf());
  // Both figures come from the session, so the test holds for whatever it sets. More than one tap
  // is needed for the loop below to run at all; with 5 taps it makes 4 and leaves the last for the
  // burst.
  const int taps = s.ClownClickCount, award = s.ClownClickAward;
  ASSERT_GT(taps, 1);
  ASSERT_GT(award, 0);

  for (int tap = 1; tap < taps; ++tap) {
    clown->OnBgClick();
    h->RunFrames(1);
  }
  EXPECT_EQ(s.ClickZombieCount, taps - 1);
  EXPECT_NE(InFront(ContentNames::Effect::kClownTapCoins), nullptr);
  clown->OnBgClick();
  clown->OnBgClick();  // past the last tap: nothing
  EXPECT_EQ(s.ClickZombieCount, taps);
  // The end comes in two steps: 2.3 s after the last tap the clown is gone but taizi still stands,
  // and 1.8 s later taizi is gone too and the result panel is up.
  h->AdvanceGameTime(2.3);
  EXPECT_FALSE(s.bigClown);
  EXPECT_TRUE(s.taizi);
  h->AdvanceGameTime(1.8);
  EXPECT_FALSE(s.taizi);
  EXPECT_TRUE(clown->ResultPanel->ActiveSelf());
  // One clown was killed, so the plain reward is 1 x award and the other figure is twice that.
  EXPECT_EQ(clown->txtCollect->text, std::to_string(award));
  EXPECT_EQ(clown->txtCollect2->text, std::to_string(2 * award));

  clown->OnClaimClick();
  clown->OnClaimClick();  // pays once
  EXPECT_EQ(s.BigTotalMoney(), beforeBonus + award);
  h->AdvanceGameTime(0.2);
  EXPECT_EQ(Screens().GetUIByName(UIClown::UIName), nullptr);
  EXPECT_TRUE(Screens().GetUIByName(UIMain::UIName)->ActiveSelf());
  EXPECT_EQ(s.ClearClownCount, 0);
}

// Both rewards are static functions of the clown count and the award, so no game scene is
// launched.
TEST(ClownReward, IsClownsTimesAwardAndTwiceThatAfterTheAdvert) {
  EXPECT_EQ(UIClown::PlainReward(3, 100), 300);
  EXPECT_EQ(UIClown::AdvertReward(3, 100), 600);
  EXPECT_EQ(UIClown::PlainReward(0, 100), 0);
}

TEST_F(ClownBonusTest, TheClownCountSurvivesAContinueButNotARetryOrARelaunch) {
  Launch();
  MainManager& s = Session();
  s.StartGame();
  KillAClown(s.ObjZombies.front()->transform().Position());
  s.OverGame();
  h->AdvanceRealTime(2);
  s.ContinueGame();
  EXPECT_EQ(s.ClearClownCount, 1);
  s.RetryGame(false);
  EXPECT_EQ(s.ClearClownCount, 0);

  s.StartGame();
  // A second clown is killed because the retry has already cleared the count; without it the
  // relaunch would have nothing to lose.
  KillAClown(s.ObjZombies.front()->transform().Position());
  Relaunch();
  // The session is fetched again, as s refers to the one from before the relaunch.
  EXPECT_EQ(Session().ClearClownCount, 0);
}

// The stored progress before a launch, and whether LoadBonusStage should then swap the level's
// stage for a bonus one.
struct BonusCase {
  int levelsWon;
  int bonusWon;
  bool loads;
};

class BonusStageOffer : public ClownBonusTest, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(BonusStageOffer, OpensAtTheLevelsOfItsListAndNeverAfterBoth) {
  Launch();
  // Progress is written to the store and the game relaunched, so the new session starts from these
  // values.
  h->Prefs().SetInt(Global::kCurUserLevel, GetParam().levelsWon);
  h->Prefs().SetInt("BonusStage", GetParam().bonusWon);
  Relaunch();
  MainManager& s = Session();
  engine::GameObject* levelStage = s.GameScene.Get();
  s.LoadBonusStage();
  h->RunFrames(1);
  EXPECT_EQ(s.IsBonusStageReady(), GetParam().loads);
  EXPECT_EQ(s.InBonusStage, GetParam().loads);
  EXPECT_EQ(s.IsGameLevel, !GetParam().loads);
  if (GetParam().loads) {
    ASSERT_TRUE(s.GameScene);
    // Bonus stages are numbered from 1: with none won Bonus1 loads, with one won Bonus2.
    EXPECT_EQ(s.GameScene->Name(), "Bonus" + std::to_string(GetParam().bonusWon + 1));
    EXPECT_FALSE(s.ObjZombies.empty());
  } else {
    // A refused load must leave the very same stage object in place, not a reloaded copy.
    EXPECT_EQ(s.GameScene.Get(), levelStage);
  }
}

// The cases sit on both sides of each threshold: the first bonus stage is closed at 2 levels won
// and open at 3, the second closed at 7 and open at 8. With both won, even 20 levels open nothing.
INSTANTIATE_TEST_SUITE_P(ClownBonusTest, BonusStageOffer,
                         ::testing::Values(BonusCase{2, 0, false}, BonusCase{3, 0, true}, BonusCase{7, 1, false},
                                           BonusCase{8, 1, true}, BonusCase{20, 2, false}));

TEST_F(ClownBonusTest, AWonBonusStageRaisesTheBonusStagesWonNotTheLevelAndKeepsTheLevelToCome) {
  Launch();
  // Three levels won with no bonus stage won is the lowest case in which the first one opens.
  h->Prefs().SetInt(Global::kCurUserLevel, 3);
  Relaunch();
  MainManager& s = Session();
  const int level = s.GameLevel;
  s.LoadBonusStage();
  h->RunFrames(1);
  WinLevelAndClaim();
  EXPECT_EQ(h->Prefs().GetInt("BonusStage", 0), 1);
  EXPECT_EQ(h->Prefs().GetInt(Global::kCurUserLevel, 0), 3);
  EXPECT_EQ(s.GameLevel, level);
  EXPECT_FALSE(s.InBonusStage);
  // One bonus stage is now won and the level count is still 3, short of the 8 at which the second
  // opens.
  EXPECT_FALSE(s.IsBonusStageReady());
}

}  // namespace
