// The level-won confetti rains over the result screen and stops when the result is claimed,
// instead of going on over the home screen and into the next level.
#include <gtest/gtest.h>

#include "game/feel/EndsWithScreen.h"
#include "game/screens/UISettlement.h"
#include "tests/screens/ScreensFixture.h"

namespace screens_test {
namespace {

TEST_F(ScreensTest, TheWinConfettiEndsWhenItsResultIsClaimed) {
  LaunchWith(1);
  WinLevel();
  ASSERT_NE(Screen<UISettlement>(), nullptr) << "the result screen is open";
  ASSERT_NE(h->Scene().FindObjectOfType<EndsWithScreen>(), nullptr) << "the confetti is falling";
  h->AdvanceGameTime(1.5);  // the claim button shows
  Tap(kResultClaim);
  EXPECT_EQ(Screen<UISettlement>(), nullptr) << "claimed";
  EXPECT_EQ(h->Scene().FindObjectOfType<EndsWithScreen>(), nullptr) << "the confetti ended with it";
}

}  // namespace
}  // namespace screens_test
