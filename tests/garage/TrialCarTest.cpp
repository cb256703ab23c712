// The home screen's free trial of a locked car: offered while a rewarded advert is ready and a
// car type is still locked, shown on the showroom's stand, and after a paid advert the run is
// played with that car, its type left locked.
#include <gtest/gtest.h>

#include "game/screens/UIMain.h"
#include "game/screens/UIManager.h"
#include "game/screens/UIRunning.h"
#include "game/screens/UITryAgain.h"
#include "tests/garage/GarageFixture.h"

namespace garage_test {
namespace {

class TrialCarTest : public OnlineGarageTest {
 protected:
  // The home screen of a returning player online, with only `locked` still locked.
  UIMain* HomeWith(const std::vector<std::string>& locked) {
    Launch();
    UnlockAllBut(locked);
    RelaunchOnline();  // the advert loads; the offer is looked at twice a second
    return UIManager::Instance()->OpenScreen<UIMain>(UIMain::UIName);
  }
};

TEST_F(TrialCarTest, ALockedCarIsLentForARunAfterTheAdvert) {
  UIMain* home = HomeWith({"Car04", "Car09"});
  ASSERT_NE(home, nullptr);
  ASSERT_TRUE(home->tryForFreePopup->ActiveSelf());
  EXPECT_TRUE(Garage().mCamera->gameObject().ActiveSelf());  // the trial car is on the stand
  const std::string lent = Garage().RandomCarName();
  ASSERT_TRUE(Garage().carType == "Car04" || Garage().carType == "Car09") << Garage().carType;
  home->OnTryForFreeBtnClick();
  for (int i = 0; i < 20 && UIManager::Instance()->GetUIByName(UIMain::UIName); ++i) h->AdvanceRealTime(0.5);
  EXPECT_EQ(UIManager::Instance()->GetUIByName(UIMain::UIName), nullptr);
  EXPECT_NE(UIManager::Instance()->GetUIByName(UIRunning::UIName), nullptr);
  ASSERT_TRUE(Session().GetGameCar());
  EXPECT_EQ(Session().GetGameCar()->Name(), lent);
  EXPECT_EQ(Session().UseRandomCarName, lent);
  EXPECT_FALSE(Global::Instance().IsUnlockCarType(Garage().carType));
  EXPECT_EQ(Global::Instance().GameCarName(), "Car01");  // the player's own car is unchanged
  EXPECT_FALSE(Garage().mCamera->gameObject().ActiveSelf());
}

TEST_F(TrialCarTest, WithEveryCarUnlockedNoTrialIsOffered) {
  UIMain* home = HomeWith({});
  ASSERT_NE(home, nullptr);
  EXPECT_FALSE(home->tryForFreePopup->ActiveSelf());
  EXPECT_FALSE(Garage().mCamera->gameObject().ActiveSelf());
}

// The continue offer after a wreck shows the lent car standing in the showroom; leaving the
// offer shows the road again.
TEST_F(TrialCarTest, TheContinueOfferShowsTheRunsCarInTheShowroom) {
  UIMain* home = HomeWith({"Car10"});
  ASSERT_NE(home, nullptr);
  home->OnTryForFreeBtnClick();
  for (int i = 0; i < 20 && UIManager::Instance()->GetUIByName(UIMain::UIName); ++i) h->AdvanceRealTime(0.5);
  const std::string lent = Garage().RandomCarName();
  Session().OverGame();
  h->AdvanceGameTime(1.0);
  UITryAgain* offer = UIManager::Instance()->OpenScreen<UITryAgain>(UITryAgain::UIName);
  ASSERT_NE(offer, nullptr);
  EXPECT_TRUE(Garage().mCamera->gameObject().ActiveSelf());
  ASSERT_TRUE(Garage().Car());
  EXPECT_EQ(Garage().Car()->Name(), lent);
  offer->OnReturnBtnClick();
  h->RunFrames(1);
  EXPECT_FALSE(Garage().mCamera->gameObject().ActiveSelf());
}

}  // namespace
}  // namespace garage_test
