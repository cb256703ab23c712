// The garage's two rewarded adverts: the coin advert pays its fixed sum, the colour advert runs
// the colour lottery without charging.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/garage/UIGarage.h"
#include "game/screens/UIManager.h"
#include "tests/garage/GarageFixture.h"

namespace garage_test {
namespace {

// Runs the garage screen in an online game; the helpers rely on the fixture for adverts that play
// out by themselves.
class GarageAdvertsTest : public OnlineGarageTest {
 protected:
  // The money goes in after the relaunch and before the screen loads, so the buttons are first set
  // up for that balance.
  UIGarage& OpenGarage(int64_t money) {
    Launch();
    RelaunchOnline();
    Session().SetBigTotalMoney(BigInteger(money));
    UIManager::Instance()->LoadUIByName(UIGarage::UIName);
    h->AdvanceGameTime(0.5);
    return *UIManager::Instance()->OpenScreen<UIGarage>(UIGarage::UIName);
  }
  // Matches the whole log line, not a part of it.
  static bool Reported(const std::string& line) {
    const auto lines = flow_test::LogLines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

// The wait ends as soon as the balance leaves 50 and gives up after 30 steps of half a second, 15
// seconds in all.
TEST_F(GarageAdvertsTest, TheCoinAdvertPaysItsFixedSum) {
  UIGarage& garage = OpenGarage(50);
  ASSERT_TRUE(garage.WatchAdBtn->Interactable());
  garage.OnAdvBtnClick();
  for (int i = 0; i < 30 && Session().BigTotalMoney() == 50; ++i) h->AdvanceRealTime(0.5);
  EXPECT_EQ(Session().BigTotalMoney(), BigInteger(50 + Garage().adMoney));
  EXPECT_TRUE(Reported("logClick 65003 Get Money Finsh"));
}

// A balance of 0 rules out the paid route, so a lottery that runs must come from the advert. The
// advert is waited for in real time and the lottery in game time.
TEST_F(GarageAdvertsTest, TheColourAdvertChangesTheColourForNothing) {
  UIGarage& garage = OpenGarage(0);
  const std::string before = Global::Instance().GameCarName();
  garage.OnChangeColorBtnClick();  // no coins: nothing happens
  EXPECT_FALSE(garage.LotteryRunning());
  garage.OnChangeColorBtnAdClick();
  for (int i = 0; i < 30 && !garage.LotteryRunning(); ++i) h->AdvanceRealTime(0.5);
  ASSERT_TRUE(garage.LotteryRunning());
  for (int i = 0; i < 30 && garage.LotteryRunning(); ++i) h->AdvanceGameTime(0.5);
  EXPECT_NE(Global::Instance().GameCarName(), before);
  EXPECT_EQ(Session().BigTotalMoney(), BigInteger(0));
  EXPECT_TRUE(Reported("logClick 67003 Change Color Finsh"));
}

}  // namespace
}  // namespace garage_test
