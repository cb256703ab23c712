// The home screen's garage hints: the pointer to the garage button until the garage has been
// opened once, then the button's mark while the bank holds the next random unlock's price.
#include "tests/screens/ScreensFixture.h"

namespace screens_test {
namespace {

TEST_F(ScreensTest, TheGarageMarkShowsFromExactlyTheNextUnlocksPrice) {
  struct Case {
    int priceIndex;
    std::string money;
    bool mark;
  };
  for (const Case& c : {Case{0, "599", false}, Case{0, "600", true}, Case{9, "1499", false}, Case{9, "1500", true},
                        Case{9, "1" + std::string(30, '0'), true}}) {
    LaunchWith(1);
    h->Prefs().SetInt(Global::kFirstGarage, 1);
    h->Prefs().SetInt(Global::kPriceIndex, c.priceIndex);
    Session().SetBigTotalMoney(BigInteger(c.money));
    Relaunch();  // the home screen decides its marks as it opens
    UIMain* home = Screen<UIMain>();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->GarageTip->ActiveSelf(), c.mark) << c.priceIndex << " " << c.money;
    EXPECT_FALSE(home->GarageGuide->ActiveSelf());
  }
}

TEST_F(ScreensTest, TheGaragePointerShowsUntilTheGarageIsFirstOpened) {
  LaunchWith(1);
  Session().SetBigTotalMoney(BigInteger(600));
  Relaunch();
  UIMain* home = Screen<UIMain>();
  ASSERT_NE(home, nullptr);
  EXPECT_TRUE(home->GarageGuide->ActiveSelf());
  home->OnGarageBtnClick();
  h->RunFrames(2);
  EXPECT_TRUE(Global::Instance().FirstGarage());
  EXPECT_EQ(OpenScreens().back(), "UIMoney");  // the money stays in front of the garage
  EXPECT_NE(Ui().GetUIByName(UIManager::kUIGarage), nullptr);
  EXPECT_EQ(Ui().GetUIByName(UIMain::UIName), nullptr);
}

}  // namespace
}  // namespace screens_test
