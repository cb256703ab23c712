// The lightning prop: five strikes half a second apart at zombies within reach of the car, each
// killing every zombie within a unit of the struck one.
#include <vector>

#include "engine/core/Time.h"
#include "tests/powerups/PropsFixture.h"

namespace {

using props_test::PropsTest;

TEST_F(PropsTest, LightningStrikesFiveTimesHalfASecondApartKillingWithinAUnit) {
  // A pair within a unit of each other: a strike at either kills both; 1.6 from both, a third
  // stays. Four singles more than 2 apart, all within reach.
  const auto pair = Hold({Spawn({3, 0, 0}), Spawn({3.6f, 0, 0})});
  const auto beside = Hold({Spawn({3.2f, 0, 1.6f})});
  const auto singles = Hold({Spawn({-3, 0, 0}), Spawn({0, 0, 3}), Spawn({0, 0, -3}), Spawn({-2.5f, 0, 2.5f})});
  session->UseProp(CarProps::kLightning);
  ASSERT_TRUE(props->propl) << "the coil is mounted";
  std::vector<double> strikes;
  int left = props->thunderCount;
  for (int frame = 0; frame < 400 && props->CanThunder; ++frame) {
    h.RunFrames(1);
    if (props->thunderCount != left) strikes.push_back(engine::Time::Now());
    left = props->thunderCount;
  }
  ASSERT_EQ(strikes.size(), 5u);
  for (size_t k = 1; k < strikes.size(); ++k) {
    EXPECT_GE(strikes[k] - strikes[k - 1], 0.5 - 1e-6);
    EXPECT_LE(strikes[k] - strikes[k - 1], 0.52 + 1e-6);
  }
  h.RunFrames(1);
  const int dead = (2 - Alive(pair)) + (1 - Alive(beside)) + (4 - Alive(singles));
  EXPECT_EQ(dead, Alive(pair) == 0 ? 6 : 5) << "five strikes; a strike on the pair kills both";
  EXPECT_FALSE(props->CanThunder);
  EXPECT_FALSE(props->propl) << "the coil goes after its last strike";
}

TEST_F(PropsTest, LightningWithNothingInReachKeepsItsChargeAndStrikesTheMomentAZombieComes) {
  session->UseProp(CarProps::kLightning);
  const auto far = Hold({Spawn({0, 0, 6})});
  h.AdvanceGameTime(2);
  EXPECT_EQ(props->thunderCount, CarProps::kThunderStrikes);
  EXPECT_EQ(Alive(far), 1);
  const auto near = Hold({Spawn({0, 0, 4})});
  h.RunFrames(2);
  EXPECT_EQ(props->thunderCount, CarProps::kThunderStrikes - 1);
  EXPECT_EQ(Alive(near), 0);
}

TEST_F(PropsTest, LightningPausesWhileTheCarIsNotStartedAndStopsWithTheStage) {
  session->UseProp(CarProps::kLightning);
  car->SetCanDrive(false);
  const auto zombies = Hold({Spawn({2, 0, 0}), Spawn({-2, 0, 0})});
  h.AdvanceGameTime(1);
  EXPECT_EQ(Alive(zombies), 2);
  car->SetCanDrive(true);
  session->IsStopGame = true;
  h.AdvanceGameTime(1);
  EXPECT_EQ(Alive(zombies), 2);
  EXPECT_EQ(props->thunderCount, CarProps::kThunderStrikes);
}

}  // namespace
