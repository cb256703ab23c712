// The autopilot spends the bank in the garage: on a home screen whose garage button says a car
// can be bought it opens the garage, buys one random unlock, leaves, and plays the level with the
// car it won.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/resources/Resources.h"
#include "game/autoplay/AutoplayRun.h"
#include "game/autoplay/StageView.h"
#include "game/screens/UIManager.h"
#include "game/session/Global.h"
#include "tests/flow/FlowFixture.h"

namespace {

constexpr int kFrameBound = 60 * 150;

class GarageVisitTest : public flow_test::FlowTest {};

TEST_F(GarageVisitTest, TheAutopilotBuysACarAndDrivesIt) {
  Launch();
  engine::Resources::SetRoots({std::filesystem::path(__FILE__).parent_path() / "fixtures", DD_CONTENT_DIR,
                               DD_GENERATED_CONTENT_DIR});
  Session().RetryGame(false);
  Session().SetBigTotalMoney(BigInteger(700));
  UIManager::Instance()->GarageGuide();  // the home screen's marks for the new bank

  AutoplayRunOptions options;
  options.levels = 1;
  AutoplayRun run(h->App(), options, [](const std::string&) {});
  std::set<std::string> driven;
  bool visited = false;
  for (int frame = 0; frame < kFrameBound && run.Frame(); ++frame) {
    visited = visited || UIManager::Instance()->GetUIByName(UIManager::kUIGarage);
    if (StageView::RunLive() && Session().GameCar) driven.insert(Session().GameCar->Name());
  }
  EXPECT_EQ(run.Errors(), 0);
  ASSERT_EQ(run.Levels().size(), 1u);
  EXPECT_TRUE(visited);
  const Global& global = Global::Instance();
  EXPECT_NE(global.GameCarTypeName(), "Car01");
  EXPECT_TRUE(global.IsUnlockCarType(global.GameCarTypeName()));
  EXPECT_EQ(global.PriceIndex(), 1);  // exactly one unlock bought
  EXPECT_EQ(driven, std::set<std::string>({global.GameCarName()}));
}

}  // namespace
