// From the home screen into a run and back: tap to start, the stage dots as the stages change,
// the final-stage banner, the run HUD's back button, and the edge arrows of far zombie groups.
#include <functional>

#include "engine/core/Time.h"
#include "tests/screens/ScreensFixture.h"

#include "game/widgets/UIArrow.h"

namespace {

using engine::Time;
using screens_test::kCurrent;
using screens_test::kDone;
using screens_test::kTodo;
using screens_test::Names;
using screens_test::ScreensTest;

TEST_F(ScreensTest, TapToStartLeavesTheHomeScreenForALiveRun) {
  LaunchWith(1);
  ASSERT_EQ(OpenScreens(), (Names{"UIMain", "UILevelShow", "UIMoney", "UIProp"}));
  EXPECT_FALSE(SteeringLive());
  EXPECT_TRUE(Dots().empty()) << "the home screen shows the level number only";

  Tap(kMiddle);
  EXPECT_EQ(OpenScreens(), (Names{"UILevelShow", "UIMoney", "UIProp", "UIRunning"}));
  EXPECT_EQ(Global::Instance().GameCount(), 2);
  EXPECT_TRUE(SteeringLive());
  EXPECT_EQ(flow_test::QuestLines().front(), "logQuestBegin 11");
  EXPECT_EQ(Dots(), (Names{kCurrent, kTodo}));
  EXPECT_FALSE(Screen<UIRunning>()->IsGuideShowing()) << "not the very first run";

  // The first touch in the run steers and starts the car.
  EXPECT_FALSE(CarDriving());
  h->Press(kLeftHalf);
  h->RunFrames(3);
  EXPECT_TRUE(CarDriving());
}

TEST_F(ScreensTest, TheNextStageMovesTheCurrentDotAndTheLastStageShowsItsBannerForTwoSeconds) {
  LaunchWith(1);
  Tap(kMiddle);
  UIRunning* hud = Screen<UIRunning>();
  ASSERT_NE(hud, nullptr);
  EXPECT_FALSE(hud->lastStageImage->gameObject().ActiveSelf());

  Session().NextStage();
  EXPECT_EQ(Dots(), (Names{kDone, kCurrent}));
  EXPECT_TRUE(hud->lastStageImage->gameObject().ActiveSelf());
  const double shown = Time::Now();
  RunUntil(shown, 1.9);
  EXPECT_TRUE(hud->lastStageImage->gameObject().ActiveSelf());
  RunUntil(shown, 2.1);
  EXPECT_FALSE(hud->lastStageImage->gameObject().ActiveSelf());
}

TEST_F(ScreensTest, SetLevelStageShowsOneDotPerStageAndOnlyTheLatestRow) {
  LaunchWith(1);
  UILevelShow* show = Screen<UILevelShow>();
  ASSERT_NE(show, nullptr);
  show->SetLevelStage(7, 1, 6);
  show->SetLevelStage(3, 2, 4);
  EXPECT_EQ(show->levelNumText->text, "3");
  EXPECT_EQ(Dots(), (Names{kDone, kCurrent, kTodo, kTodo}));
  EXPECT_TRUE(show->stageParent->ActiveSelf());
  int shownDots = 0;
  engine::Transform& row = show->stageParent->transform();
  for (int i = 0; i < row.ChildCount(); ++i) shownDots += row.GetChild(i)->gameObject().ActiveSelf() ? 1 : 0;
  EXPECT_EQ(shownDots, 4) << "the first call's dots are gone in the same frame";

  // Evenly spaced about the middle of the row.
  std::vector<float> xs;
  for (auto& dot : show->stageItemQueue) xs.push_back(dot->GetComponent<engine::ui::RectTransform>()->anchoredPosition.x);
  EXPECT_FLOAT_EQ(xs.front(), -xs.back());
  EXPECT_FLOAT_EQ(xs[1] - xs[0], show->stageSpacing);

  show->HideStage();
  EXPECT_FALSE(show->stageParent->ActiveSelf());
}

TEST_F(ScreensTest, TheBackButtonEndsTheRunOnTheHomeScreenOfTheLevel) {
  LaunchWith(1);
  Tap(kMiddle);
  ASSERT_TRUE(SteeringLive());
  Tap(kBackButton);
  EXPECT_EQ(OpenScreens(), (Names{"UIMain", "UILevelShow", "UIMoney", "UIProp"}));
  EXPECT_FALSE(SteeringLive());
  EXPECT_FALSE(Screen<UILevelShow>()->stageParent->ActiveSelf()) << "the level number only";
  EXPECT_EQ(Screen<UILevelShow>()->levelNumText->text, "1");
}

// Leaving a run from its HUD cancels whatever the run had scheduled: nothing of the abandoned
// run reaches the home screen, its level is not counted, and steering stays off.
TEST_F(ScreensTest, TheBackButtonDuringAPendingSequenceCancelsIt) {
  struct Case {
    const char* name;
    std::function<void(MainManager&)> pending;
  };
  const Case cases[] = {
      {"the stage turn", [this](MainManager&) { KillStage(); }},
      {"the level-won slow motion",
       [this](MainManager& s) {
         s.GameStage = s.MaxStage;
         s.RetryGame(true);
         h->RunFrames(1);
         Tap(kMiddle);
         KillStage();
       }},
      {"the wreck slow motion", [](MainManager& s) { s.OverGame(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LaunchWith(1);
    Tap(kMiddle);
    ASSERT_TRUE(SteeringLive());
    c.pending(Session());
    h->RunFrames(3);
    Tap(kBackButton);
    h->AdvanceRealTime(8);
    EXPECT_EQ(OpenScreens(), (Names{"UIMain", "UILevelShow", "UIMoney", "UIProp"}));
    EXPECT_FALSE(SteeringLive());
    EXPECT_EQ(Session().GameStage, 1);
    EXPECT_EQ(h->Prefs().GetInt(Global::kCurUserLevel, 0), 0);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  }
}

// Stage 1 of level 1 parks the car at z = -24: group 1 stands within 20 units of it, group 2
// (up and to the left) and group 3 (up and to the right) beyond, and groups 4 and 5 further on.
// Zombies stand still for their first 2.7 s, so the first half-second checks of the run see
// them where they were made.
TEST_F(ScreensTest, TwoFarGroupsGetTwoArrowsWithTheirHeadCountsAndHidingOneLeavesTheOther) {
  LaunchWith(1);
  Tap(kMiddle);
  UIRunning* hud = Screen<UIRunning>();
  ASSERT_NE(hud, nullptr);
  auto group = [&](const char* name) -> engine::GameObject& {
    return Session().GameScene->transform().Find(std::string("Zombies/") + name)->gameObject();
  };
  auto zombiesOf = [&](engine::GameObject& g) {
    std::vector<Zombie*> out;
    for (auto& z : Session().ObjZombies)
      if (z && z->transform().Parent() == &g.transform()) out.push_back(z.Get());
    return out;
  };
  auto shown = [&](const char* name) {
    const UIArrow* arrow = hud->ArrowOf(group(name));
    return arrow && arrow->gameObject().ActiveInHierarchy();
  };
  h->AdvanceGameTime(0.6);

  EXPECT_FALSE(shown("Group1"));
  ASSERT_TRUE(shown("Group2"));
  ASSERT_TRUE(shown("Group3"));
  UIArrow* left = hud->ArrowOf(group("Group2"));
  UIArrow* right = hud->ArrowOf(group("Group3"));
  EXPECT_NE(left, right);
  EXPECT_EQ(&left->transform().Parent()->gameObject(), &hud->gameObject()) << "made on the HUD";
  EXPECT_EQ(left->txtNum->text, std::to_string(zombiesOf(group("Group2")).size()));
  EXPECT_EQ(right->txtNum->text, std::to_string(zombiesOf(group("Group3")).size()));
  // Both are steeper than the corner of the canvas: on the top edge, one each side.
  EXPECT_FLOAT_EQ(left->targetPos.y, 960 - left->ArrHeight_2);
  EXPECT_FLOAT_EQ(right->targetPos.y, 960 - right->ArrHeight_2);
  EXPECT_LT(left->targetPos.x, 0);
  EXPECT_GT(right->targetPos.x, 0);

  // Group 3 is run over: its next check hides its arrow, and group 2's stays.
  for (Zombie* z : zombiesOf(group("Group3"))) Session().DestroyZombie(z, false);
  h->AdvanceGameTime(0.6);
  EXPECT_FALSE(shown("Group3"));
  EXPECT_TRUE(shown("Group2"));
  EXPECT_EQ(hud->ArrowOf(group("Group3")), right) << "hidden, not destroyed";

  // A group that leaves the scene can no longer ask for its arrow to go: the HUD hides it.
  h->Scene().Destroy(&group("Group2"));
  h->RunFrames(2);
  EXPECT_FALSE(left->gameObject().ActiveSelf());
}

// A clown far from the car gets an edge arrow with a count of one; the half-second check after it
// comes within 20 units hides it.
TEST_F(ScreensTest, AFarClownGetsAnArrowOfOneThatGoesWhenItComesNear) {
  LaunchWith(1);
  Tap(kMiddle);
  UIRunning* hud = Screen<UIRunning>();
  ASSERT_NE(hud, nullptr);
  const glm::vec3 car = Session().GameCar->transform().Position();
  Session().CreateZombieClown(car + glm::vec3(30, 0, 0));
  engine::GameObject& clown = Session().ObjZombies.back()->gameObject();
  h->AdvanceGameTime(1.6);  // shown after a second, then its first check
  const UIArrow* arrow = hud->ArrowOf(clown);
  ASSERT_TRUE(arrow && arrow->gameObject().ActiveInHierarchy());
  EXPECT_EQ(arrow->txtNum->text, "1");
  EXPECT_GT(arrow->targetPos.x, 0) << "the clown is off to the right";

  clown.transform().SetPosition(Session().GameCar->transform().Position() + glm::vec3(5, 0, 0));
  h->AdvanceGameTime(0.6);
  EXPECT_FALSE(arrow->gameObject().ActiveInHierarchy());
}

}  // namespace
