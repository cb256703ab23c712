/*
 * Plays the garage screen through its own button handlers and checks prices, unlocks, colour
 * changes and the paging of the car list. OpenGarage prepares the store, relaunches, sets the
 * balance and opens the screen; a test then presses, lets game time pass until the lottery or the
 * glide has ended, and reads the result from the screen, the global state and the session. The
 * lottery spreads over many frames, so the outcome is read only after FinishLottery.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/garage/UICarItem.h"
#include "game/garage/UICenterOnChild.h"
#include "game/garage/UIGarage.h"
#include "game/screens/UIMain.h"
#include "game/screens/UIManager.h"
#include "tests/garage/GarageFixture.h"

namespace garage_test {
namespace {

class GarageScreenTest : public GarageTest {
 protected:
  // Launches with `money` in the bank and "PriceIndex" at `priceIndex`, then opens the garage.
  void OpenGarage(const std::string& money, int priceIndex = 0, const std::vector<std::string>& locked = {}) {
    // The first launch gives a store to write to, and the relaunch makes the game start from what
    // was written. The balance is text so that it can exceed 64 bits. An empty `locked` leaves the
    // stored locks as they are.
    Launch();
    h->Prefs().SetInt(Global::kPriceIndex, priceIndex);
    if (!locked.empty()) UnlockAllBut(locked);
    Relaunch();
    Session().SetBigTotalMoney(BigInteger(money));
    UIManager::Instance()->LoadUIByName(UIGarage::UIName);
    h->AdvanceGameTime(1.0);
  }
  // The screen is looked up afresh at each call and must be open, since the result is
  // dereferenced.
  UIGarage& Screen() { return *UIManager::Instance()->OpenScreen<UIGarage>(UIGarage::UIName); }
  std::string PriceText() { return Screen().txtChangeCarPrice->text; }
  // Both signs must agree: the button accepts a press and the tip is showing.
  bool UnlockOffered() { return Screen().UnlockBtn->Interactable() && Screen().Tip->ActiveSelf(); }
  std::set<std::string> UnlockedTypes() {
    std::set<std::string> out;
    for (const std::string& type : Garage().CarTypeDic().Types())
      if (Global::Instance().IsUnlockCarType(type)) out.insert(type);
    return out;
  }
  // Runs the lottery started by the last press to its end.
  void FinishLottery() {
    // Allows up to 60 steps of half a second, 30 seconds of game time, before the lottery counts
    // as stuck.
    for (int i = 0; i < 60 && Screen().LotteryRunning(); ++i) h->AdvanceGameTime(0.5);
    ASSERT_FALSE(Screen().LotteryRunning());
  }
};

// The price starts at 600 and these cases fit 50 more per unlock: index 3 gives 600 + 150 = 750
// and index 8 gives 1000. Index 9 leaves that line and costs 1500.
TEST_F(GarageScreenTest, ThePageZeroPriceFollowsTheUnlocksBought) {
  struct Case {
    int priceIndex;
    const char* price;
  };
  for (const Case& c : {Case{0, "600"}, Case{3, "750"}, Case{8, "1000"}, Case{9, "1500"}}) {
    OpenGarage("0", c.priceIndex);
    EXPECT_EQ(PriceText(), c.price) << c.priceIndex;
    // Ends this game before the next case launches its own.
    h.reset();
  }
}

// 599 and 600 sit on either side of the first price. The last case is a 1 with 40 zeros, which a
// comparison narrowed to 64 bits would get wrong.
TEST_F(GarageScreenTest, TheUnlockIsOfferedFromExactlyThePrice) {
  struct Case {
    std::string money;
    bool offered;
  };
  for (const Case& c : {Case{"599", false}, Case{"600", true}, Case{"1" + std::string(40, '0'), true}}) {
    OpenGarage(c.money);
    EXPECT_EQ(UnlockOffered(), c.offered) << c.money;
    h.reset();
  }
}

// Four of the locked cars are on the first page and Car11 is on the second, so winning Car11 would
// show a draw across pages. Index 3 costs 750, leaving 99250, and the index then moves to 4, where
// the price is 800.
TEST_F(GarageScreenTest, TheLotteryUnlocksExactlyOneLockedCarOfThePage) {
  OpenGarage("100000", 3, {"Car02", "Car05", "Car07", "Car08", "Car11"});
  const std::set<std::string> before = UnlockedTypes();
  Screen().OnUnlockRandomBtnClick();
  EXPECT_TRUE(Screen().LotteryRunning());
  FinishLottery();
  std::set<std::string> won;
  for (const std::string& type : UnlockedTypes())
    if (!before.count(type)) won.insert(type);
  ASSERT_EQ(won.size(), 1u);
  EXPECT_TRUE(std::set<std::string>({"Car02", "Car05", "Car07", "Car08"}).count(*won.begin()));  // page 0 only
  EXPECT_EQ(Global::Instance().GameCarTypeName(), *won.begin());
  EXPECT_EQ(Session().BigTotalMoney(), BigInteger(100000 - 750));
  EXPECT_EQ(Global::Instance().PriceIndex(), 4);
  EXPECT_EQ(PriceText(), "800");
}

// Car12 is locked too but on the other page, so it must stay locked. Afterwards either a hidden
// button or a withdrawn offer will do.
TEST_F(GarageScreenTest, APageWithOneLockedCarAlwaysGivesThatCar) {
  OpenGarage("5000", 0, {"Car06", "Car12"});
  Screen().OnUnlockRandomBtnClick();
  FinishLottery();
  EXPECT_TRUE(Global::Instance().IsUnlockCarType("Car06"));
  EXPECT_FALSE(Global::Instance().IsUnlockCarType("Car12"));
  EXPECT_FALSE(Screen().UnlockButton->ActiveSelf() && UnlockOffered());  // page 0 has none left
}

TEST_F(GarageScreenTest, APageWithoutLockedCarsOffersNoUnlock) {
  OpenGarage("5000", 0, {"Car12"});
  EXPECT_FALSE(UnlockOffered());
  // Calling the handler directly goes past the button's state, so the handler itself must refuse,
  // without charging.
  Screen().OnUnlockRandomBtnClick();
  EXPECT_FALSE(Screen().LotteryRunning());
  EXPECT_EQ(Session().BigTotalMoney(), BigInteger(5000));
  Screen().CenterOnChild->ToRight();
  h->AdvanceGameTime(1.0);
  // The second page has its own price, 1500 even at price index 0, and 5000 covers it.
  EXPECT_EQ(PriceText(), "1500");
  EXPECT_TRUE(UnlockOffered());
}

// Eight changes are made because a single lucky draw would prove little: if the current one of
// four colours could come up, all eight would still pass about one time in ten. At 100 each they
// leave 4200.
TEST_F(GarageScreenTest, AColourChangeNeverLandsOnTheCurrentColour) {
  OpenGarage("5000");
  for (int change = 0; change < 8; ++change) {
    const std::string before = Global::Instance().GameCarName();
    Screen().OnChangeColorBtnClick();
    FinishLottery();
    EXPECT_NE(Global::Instance().GameCarName(), before) << change;
    EXPECT_EQ(Global::Instance().GameCarTypeName(), "Car01");
  }
  EXPECT_EQ(Session().BigTotalMoney(), BigInteger(5000 - 8 * 100));
}

TEST_F(GarageScreenTest, TheCarListComesToRestOnTheNearerPage) {
  OpenGarage("0");
  UICenterOnChild& list = *Screen().CenterOnChild;
  auto* scroll = list.gameObject().GetComponent<engine::ui::ScrollView>();
  ASSERT_NE(scroll, nullptr);
  struct Case {
    float releasedAt;
    int page;
  };
  for (const Case& c : {Case{0.51f, 1}, Case{0.49f, 0}, Case{0.5f, 0}}) {
    scroll->BeginDrag();
    scroll->SetNormalizedPosition(c.releasedAt);
    // While the drag lasts the list must not pull towards a page; the glide may start only after
    // EndDrag.
    h->RunFrames(5);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition, c.releasedAt) << "no glide under the finger";
    scroll->EndDrag();
    h->AdvanceGameTime(1.5);
    EXPECT_EQ(list.GetCurrentPageIndex(), c.page) << c.releasedAt;
    EXPECT_NEAR(scroll->normalizedPosition, static_cast<float>(c.page), 1e-3f) << c.releasedAt;
    EXPECT_EQ(list.ToLeftBtn->ActiveSelf(), c.page == 1);
    EXPECT_EQ(list.ToRightBtn->ActiveSelf(), c.page == 0);
  }
  list.ToLeft();  // already at the first page
  EXPECT_EQ(list.GetCurrentPageIndex(), 0);
  list.ToRight();
  list.ToRight();  // the last page stops it
  EXPECT_EQ(list.GetCurrentPageIndex(), 1);
}

// The list counts from 0, so item 3 is Car04 and item 2 is Car03. The locked car is pressed first
// to blacken its paint, and the close comes after another choice, so both the white paint and
// Car03 on the road are checked.
TEST_F(GarageScreenTest, LeavingRestoresThePaintAndDrivesTheChosenCar) {
  OpenGarage("5000", 0, {"Car04"});
  UICarItem* locked = Screen().CarItemList()[3];
  ASSERT_EQ(locked->carType, "Car04");
  locked->OnBtnClick();
  EXPECT_EQ(PaintColor("Car04"), kBlack);
  Screen().CarItemList()[2]->OnBtnClick();  // an unlocked car becomes the player's
  Screen().OnCloseBtnClick();
  h->RunFrames(2);
  EXPECT_EQ(PaintColor("Car04"), kWhite);
  EXPECT_EQ(UIManager::Instance()->GetUIByName(UIGarage::UIName), nullptr);
  EXPECT_NE(UIManager::Instance()->GetUIByName(UIMain::UIName), nullptr);
  ASSERT_TRUE(Session().GetGameCar());
  EXPECT_EQ(Session().GetGameCar()->Name(), "Car03");
}

}  // namespace
}  // namespace garage_test
