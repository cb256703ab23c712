// The screen registry's operations by name and the money display, whose bank can outgrow any
// machine integer.
#include "tests/screens/ScreensFixture.h"

namespace {

using engine::Time;
using screens_test::Names;
using screens_test::ScreensTest;

TEST_F(ScreensTest, OpeningAnOpenScreenAgainNeitherCopiesNorMovesIt) {
  LaunchWith(1);
  // Kept to compare identity: a second opening must leave this same object registered.
  engine::GameObject* money = Ui().GetUIByName(UIMoney::UIName);
  Ui().LoadUIByName(UIMoney::UIName);
  h->RunFrames(1);
  EXPECT_EQ(Ui().GetUIByName(UIMoney::UIName), money);
  EXPECT_EQ(OpenScreens(), (Names{"UIMain", "UILevelShow", "UIMoney", "UIProp"}));

  // The list runs from back to front, so UIMoney moves to its start and UIMain to its end, while
  // the other two keep their order.
  Ui().ChangeUIChildToFirst(UIMoney::UIName);
  Ui().ChangeUIChildToLast(UIMain::UIName);
  EXPECT_EQ(OpenScreens(), (Names{"UIMoney", "UILevelShow", "UIProp", "UIMain"}));
}

TEST_F(ScreensTest, AClosedScreenIsGoneAndAHiddenOneStaysOpen) {
  LaunchWith(1);
  Ui().CloseUIByName(UILevelShow::UIName);
  EXPECT_EQ(Ui().GetUIByName(UILevelShow::UIName), nullptr);
  // Both calls name a closed screen and must do nothing: neither fail nor bring it back.
  Ui().ChangeUIChildToLast(UILevelShow::UIName);
  Ui().ShowUIByName(UILevelShow::UIName, true);
  h->RunFrames(1);
  EXPECT_EQ(OpenScreens(), (Names{"UIMain", "UIMoney", "UIProp"}));

  Ui().ShowUIByName(UIMoney::UIName, false);
  engine::GameObject* money = Ui().GetUIByName(UIMoney::UIName);
  ASSERT_NE(money, nullptr);
  EXPECT_FALSE(money->ActiveSelf());
  Ui().LoadUIByName(UIMoney::UIName);
  EXPECT_FALSE(money->ActiveSelf()) << "opening a hidden screen does not show it";
  EXPECT_EQ(Ui().GetUIByName(UIMoney::UIName), money);
}

TEST_F(ScreensTest, TheMoneyDisplayShowsABankBeyondTwoToTheSixtyThreeInFull) {
  LaunchWith(1);
  const std::string huge = "92233720368547758070000";  // 10^4 * (2^63 - 1)
  Session().SetBigTotalMoney(ParseBigInteger(huge).value);
  SessionLinks::UpdateMoney();
  EXPECT_EQ(MoneyText(), huge);
  const engine::ui::Text& text = *Screen<UIMoney>()->moneyText;
  EXPECT_LT(text.fontSize, Screen<UIMoney>()->maxFontSize) << "drawn smaller to fit its bar";
  Session().SetBigTotalMoney(ParseBigInteger("9223372036854775808").value);  // 2^63
  SessionLinks::UpdateMoney();
  EXPECT_EQ(MoneyText(), "9223372036854775808");
  // A short amount must bring the font back to full size, so the shrinking for the longer ones may
  // not stick.
  Session().SetBigTotalMoney(BigInteger(650));
  SessionLinks::UpdateMoney();
  EXPECT_EQ(text.fontSize, Screen<UIMoney>()->maxFontSize);
}

TEST_F(ScreensTest, TheCountUpClimbsInTenEqualStepsAndEndsOnTheTotal) {
  LaunchWith(1);
  // Counts from 100 to 1005: the step is 905 / 10 cut to 90, so the tenth step shows 1000 and the
  // exact total follows. The first step shows at once, so 100 itself is not among the texts.
  Ui().UpdateMoney(BigInteger(1005), BigInteger(100));
  Names shown = {MoneyText()};
  const double start = Time::Now();
  while (Time::Now() - start < 0.7) {
    h->RunFrames(1);
    if (MoneyText() != shown.back()) shown.push_back(MoneyText());
  }
  EXPECT_EQ(shown, (Names{"190", "280", "370", "460", "550", "640", "730", "820", "910", "1000", "1005"}));
}

TEST_F(ScreensTest, ACountUpStopsQuietlyWhenTheMoneyDisplayCloses) {
  LaunchWith(1);
  Ui().UpdateMoney(BigInteger(1005), BigInteger(100));
  // Closes the display with steps still to come; advancing past the count's normal end would
  // expose a step that still used it.
  Ui().CloseUIByName(UIMoney::UIName);
  h->AdvanceGameTime(0.7);
  EXPECT_EQ(Ui().GetUIByName(UIMoney::UIName), nullptr);
  Ui().LoadUIByName(UIMoney::UIName);
  Ui().UpdateMoney();
  EXPECT_EQ(MoneyText(), ToDecimalString(Session().BigTotalMoney()));
}

TEST_F(ScreensTest, TheLevelWonCelebrationPlaysOnTheUiCameraForFiveSeconds) {
  LaunchWith(1);
  engine::Transform& uiCamera = h->Find("UICamera")->transform();
  ASSERT_EQ(uiCamera.ChildCount(), 1) << "only the canvas";
  SessionLinks::CelebrateLevelWon();
  ASSERT_EQ(uiCamera.ChildCount(), 2);
  // A handle rather than a pointer, since it reads as empty once the effect is destroyed and can
  // still be tested then.
  engine::Handle<engine::GameObject> effect(&uiCamera.GetChild(1)->gameObject());
  EXPECT_EQ(effect->Name(), Ui().Eff);
  EXPECT_TRUE(effect->ActiveSelf());
  const double shown = Time::Now();
  // 4.9 s and 5.1 s bracket the five seconds, leaving room for whole frames.
  RunUntil(shown, 4.9);
  EXPECT_TRUE(effect);
  RunUntil(shown, 5.1);
  EXPECT_FALSE(effect);
}

}  // namespace
