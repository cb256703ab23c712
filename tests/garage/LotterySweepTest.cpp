#include "game/garage/LotterySweep.h"

#include <gtest/gtest.h>

namespace {

using Step = LotterySweep::Step;
constexpr float kQ = LotterySweep::kQuickStep;
constexpr float kS = LotterySweep::kSlowStep;

// Locked cars at 1, 4, 6 and 8, the winner 6: two quick sweeps over all four, then 1 quick (below
// 6 - 2), 4 and 6 slow, and the lottery stops on 6 without reaching 8.
TEST(LotterySweep, SlowsDownForTheLastTwoPositionsAndStopsOnTheWinner) {
  const std::vector<Step> expected = {{1, kQ, false}, {4, kQ, false}, {6, kQ, false}, {8, kQ, false},
                                      {1, kQ, false}, {4, kQ, false}, {6, kQ, false}, {8, kQ, false},
                                      {1, kQ, false}, {4, kS, false}, {6, kS, true}};
  EXPECT_EQ(LotterySweep::Plan({1, 4, 6, 8}, 2, 6), expected);
}

TEST(LotterySweep, ASingleCandidateWinsAtTheEndOfEverySweep) {
  const std::vector<Step> expected = {{3, kQ, false}, {3, kQ, false}, {3, kQ, false}, {3, kS, true}};
  EXPECT_EQ(LotterySweep::Plan({3}, 3, 3), expected);
}

TEST(LotterySweep, TheColourDrawNeverReturnsTheCurrentColour) {
  for (int current = 0; current < 4; ++current) {
    const std::vector<int> others = LotterySweep::OtherThan(4, current);
    EXPECT_EQ(others.size(), 3u);
    for (int i = 0; i < 100; ++i) EXPECT_NE(LotterySweep::Draw(others), current);
  }
  EXPECT_EQ(LotterySweep::Draw({}), -1);
}

}  // namespace
