// The screens a launch opens: the EU answer, the stored consent and whether a run was ever
// started decide them, a player who never started one goes straight into a run, and in the EU
// without consent the consent question comes alone.
#include <algorithm>

#include "tests/screens/ScreensFixture.h"

namespace {

using screens_test::Names;
using screens_test::ScreensTest;

TEST_F(ScreensTest, TheLaunchDecisionOpensTheScreensOfItsRow) {
  struct Row {
    const char* player;
    bool europe;
    bool accepted;
    int gameCount;
    Names open;  // back to front
    bool runStarted;
  };
  const std::vector<Row> rows = {
      {"EU, consent given, played", true, true, 3, {"UIMain", "UIMoney", "UIProp", "UILevelShow"}, false},
      {"EU, consent given, never played", true, true, 0, {"UIMain", "UILevelShow"}, false},
      {"EU, no consent, played", true, false, 3, {"UIGDPR"}, false},
      {"EU, no consent, never played", true, false, 0, {"UIGDPR"}, false},
      {"outside the EU, played", false, true, 3, {"UIMain", "UILevelShow", "UIMoney", "UIProp"}, false},
      {"outside the EU, never played", false, false, 0, {"UILevelShow", "UIMoney", "UIRunning"}, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.player);
    LaunchWith(row.gameCount, row.accepted, row.europe);
    EXPECT_EQ(OpenScreens(), row.open);
    Names registered;
    for (const auto& [name, screen] : Ui().UIDic) registered.push_back(name);
    Names sorted = row.open;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(registered, sorted) << "the registry holds exactly the open screens";
    EXPECT_EQ(SteeringLive(), row.runStarted);
    // The first-run start plays the run as the run HUD counts it.
    EXPECT_EQ(Global::Instance().GameCount(), row.gameCount == 0 && row.runStarted ? 1 : row.gameCount);
    const bool questBegun = !flow_test::QuestLines().empty() && flow_test::QuestLines().front() == "logQuestBegin 11";
    EXPECT_EQ(questBegun, row.runStarted);
    if (Screen<UIMoney>()) {
      EXPECT_EQ(MoneyText(), ToDecimalString(Session().BigTotalMoney()));
    }
  }
}

TEST_F(ScreensTest, TheFirstRunShowsTheGuideUntilTheFirstSteeringTouch) {
  Launch(0);
  UIRunning* hud = Screen<UIRunning>();
  ASSERT_NE(hud, nullptr);
  EXPECT_TRUE(hud->IsGuideShowing());
  EXPECT_EQ(Global::Instance().GameCount(), 1);
  EXPECT_FALSE(CarDriving());
  // The run began before the level was built; its dots are those of the level's two stages.
  EXPECT_EQ(Dots(), (Names{screens_test::kCurrent, screens_test::kTodo}));

  h->Press(kLeftHalf);
  h->RunFrames(3);
  h->Release(kLeftHalf);
  h->RunFrames(1);
  EXPECT_FALSE(hud->IsGuideShowing());
  EXPECT_TRUE(CarDriving());

  // A run HUD opened again in the same launch (after a continue) keeps its guide hidden.
  Ui().CloseUIByName(UIRunning::UIName);
  h->RunFrames(1);
  Ui().LoadUIByName(UIRunning::UIName);
  h->RunFrames(1);
  ASSERT_NE(Screen<UIRunning>(), nullptr);
  EXPECT_FALSE(Screen<UIRunning>()->IsGuideShowing());
  EXPECT_EQ(Global::Instance().GameCount(), 1);
}

}  // namespace
