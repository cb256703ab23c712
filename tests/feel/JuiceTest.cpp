// The juice layer on the real game scene: the camera shake, the hit-stop, the combo counter
// and the coin pop-ups answer kills, wrecks and coins only with the juice switch on (the test
// harness and the autopilot play without them), and the screens' music follows the screens.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/feel/CameraShake.h"
#include "game/feel/CoinPopup.h"
#include "game/feel/FadeOnSteer.h"
#include "game/feel/HitStop.h"
#include "game/feel/JuiceSwitch.h"
#include "game/feel/KillCombo.h"
#include "game/feel/ScreenMusic.h"
#include "game/feel/StageClearBeat.h"
#include "game/feel/StageCurtain.h"
#include "game/screens/UIMain.h"
#include "game/screens/UIManager.h"
#include "game/screens/UIRunning.h"
#include "tests/flow/FlowFixture.h"

namespace {

// Each test changes session counters or stage state, steps frames or real time, then reads the
// effect component found in the scene. Tests of the switched effects hold a JuiceOn for their
// scope, while the two that expect nothing to happen leave it out. Most expected values come from
// the component's own tuning fields, so retuning an effect does not break its test.
constexpr float kFrame = 1.0f / 60;

// Turns the juice on for one test and off again, whatever happens in it.
struct JuiceOn {
  JuiceOn() {
    JuiceSwitch::SetOn(true);
    JuiceSwitch::SetHitStopOn(true);
  }
  // The switches are static and outlive a test, so the destructor clears them even when a failed
  // ASSERT returns early. Otherwise the next test would start with the juice on.
  ~JuiceOn() {
    JuiceSwitch::SetOn(false);
    JuiceSwitch::SetHitStopOn(false);
  }
};

class Juice : public flow_test::FlowTest {
 protected:
  // The very first launch: straight into a run, with the run HUD open.
  void SetUp() override {
    FlowTest::SetUp();
    Launch(0);
  }
  template <class T>
  T& On() {
    T* found = h->Scene().FindObjectOfType<T>();
    EXPECT_NE(found, nullptr);
    return *found;
  }
  engine::Camera& MainCamera() { return *engine::Camera::Main(); }
  // `n` zombies die in the coming frame.
  void Kill(int n) {
    // No zombie is touched: the effects have only the rise of this counter to go by. Raising it
    // once before a single frame makes all n one bunch, whereas two calls of Kill(1) spread the
    // kills over two frames.
    Session().ClearZombieCount += n;
    h->RunFrames(1);
  }
  void GainCoins(int n) {
    Session().SetBigTotalMoney(Session().BigTotalMoney() + n);
    h->RunFrames(1);
  }
};

TEST_F(Juice, StaysOffUnlessAsked) {
  // The lens shift is compared with its value at launch, as the scene's framing need not be zero.
  const glm::vec2 framing = MainCamera().lensShift;
  Kill(12);
  GainCoins(40);
  Session().ExplodeCar();
  h->RunFrames(1);
  EXPECT_EQ(MainCamera().lensShift, framing) << "no shake";
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1) << "no hit-stop";
  EXPECT_FALSE(On<KillCombo>().label->gameObject().ActiveSelf()) << "no combo";
  EXPECT_FALSE(On<CoinPopup>().label->gameObject().ActiveSelf()) << "no pop-up";
}

TEST_F(Juice, TheShakeGrowsWithTheKillsOfAFrameUpToItsCapAndSettlesBackOnTheFraming) {
  JuiceOn juice;
  CameraShake& shake = On<CameraShake>();
  const glm::vec2 framing = MainCamera().lensShift;
  // Kill runs a whole frame before the strength is read, so one frame of exponential decay is
  // already in it: three kills leave 3 * perKill * oneFrame.
  const float oneFrame = std::exp(-shake.decay * kFrame);
  struct Case {
    int kills;
    float strength;  // right after the frame they died in
  };
  // The last case relies on 40 kills passing the cap and the second on three staying under it;
  // retuning perKill or maxStrength must keep both true.
  const Case cases[] = {{1, shake.perKill}, {3, 3 * shake.perKill}, {40, shake.maxStrength}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kills);
    Kill(c.kills);
    EXPECT_NEAR(shake.Strength(), c.strength * oneFrame, 1e-5f);
    EXPECT_GT(glm::length(MainCamera().lensShift - framing), 0);
    // The checks after this wait are exact, so the shake has to reach zero, not just approach it.
    // It also keeps one case's remainder out of the next.
    h->AdvanceRealTime(2);
    EXPECT_EQ(shake.Strength(), 0);
    EXPECT_EQ(MainCamera().lensShift, framing);
  }
}

TEST_F(Juice, AWreckShakesTheCamera) {
  JuiceOn juice;
  CameraShake& shake = On<CameraShake>();
  Session().ExplodeCar();
  h->RunFrames(1);
  EXPECT_NEAR(shake.Strength(), shake.onWreck * std::exp(-shake.decay * kFrame), 1e-5f);
}

TEST_F(Juice, ABigMultiKillFreezesTimeForAFewFramesOnlyWithTheHitStopSwitchOn) {
  JuiceOn juice;
  HitStop& stop = On<HitStop>();
  // Only the hit-stop's own switch goes off here; the main juice switch stays on, so this shows
  // that the second switch alone holds the freeze back.
  JuiceSwitch::SetHitStopOn(false);
  Kill(stop.minKills * 3);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1) << "the autopilot's game: no hit-stop";
  JuiceSwitch::SetHitStopOn(true);
  Kill(stop.minKills - 1);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1) << "a smaller bunch plays on";
  Kill(stop.minKills);
  // Kill has already run the frame that starts the freeze, so the scale is checked before each
  // further step. With 3 frames, the checks fall after 0, 1 and 2 extra steps, and the third step
  // brings normal speed back.
  for (int frame = 0; frame < stop.frames; ++frame) {
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), stop.scale) << "frame " << frame;
    h->RunFrames(1);
  }
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);

  // Slow motion that starts during the freeze is left alone when the freeze ends.
  engine::Time::SetTimeScale(1);
  Kill(stop.minKills);
  engine::Time::SetTimeScale(0.3f);
  // One frame more than the freeze lasts, so its end has certainly passed and would have
  // overwritten the 0.3 if it restored the scale blindly.
  h->RunFrames(stop.frames + 1);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.3f);
}

TEST_F(Juice, KillsInQuickSuccessionChainIntoACombo) {
  JuiceOn juice;
  KillCombo& combo = On<KillCombo>();
  engine::GameObject& label = combo.label->gameObject();
  Kill(1);
  Kill(1);
  EXPECT_EQ(combo.Chain(), 2);
  EXPECT_FALSE(label.ActiveSelf()) << "two kills are not a combo yet";
  // The wait stays inside the window, so the next two kills join the earlier two and make 4.
  h->AdvanceRealTime(combo.window * 0.8f);
  Kill(2);
  EXPECT_EQ(combo.Chain(), 4);
  EXPECT_TRUE(label.ActiveSelf());
  EXPECT_EQ(combo.label->text, "COMBO x4");
  // The chain has to lapse before the label fades, so the wait covers both spans plus a margin.
  h->AdvanceRealTime(combo.window + combo.fadeSeconds + 0.1f);
  EXPECT_FALSE(label.ActiveSelf()) << "the chain broke and the label faded";
  Kill(1);
  EXPECT_EQ(combo.Chain(), 1) << "a kill after the gap starts a new chain";
}

TEST_F(Juice, CoinsPickedUpTogetherPopUpTheirSum) {
  JuiceOn juice;
  CoinPopup& popup = On<CoinPopup>();
  engine::GameObject& label = popup.label->gameObject();
  GainCoins(25);
  // This gain comes one frame after the first, while the pop-up still shows, so it adds to the 25
  // instead of replacing it.
  GainCoins(5);
  EXPECT_TRUE(label.ActiveSelf());
  EXPECT_EQ(popup.label->text, "+30");
  h->AdvanceRealTime(popup.seconds + 0.1f);
  EXPECT_FALSE(label.ActiveSelf());
  GainCoins(7);
  EXPECT_EQ(popup.label->text, "+7") << "a new pop-up starts from nothing";
}

TEST_F(Juice, TheTurnHintsFadeOnceThePlayerHasSteered) {
  FadeOnSteer& fade = On<FadeOnSteer>();
  ASSERT_EQ(fade.images.size(), 2u);
  const float shown = fade.images[0]->color.w;
  ASSERT_GT(shown, 0);
  h->Press({100, 300});
  h->AdvanceRealTime(fade.steerSeconds * 0.5f);
  h->Release({100, 300});
  h->AdvanceRealTime(2);
  EXPECT_FLOAT_EQ(fade.images[0]->color.w, shown) << "half the steering it waits for: still shown";
  h->Press({440, 300});
  // Steering time adds up across touches: half before and half plus 0.1 s now pass the threshold,
  // despite the two idle seconds between.
  h->AdvanceRealTime(fade.steerSeconds * 0.5f + 0.1f);
  h->Release({440, 300});
  h->AdvanceRealTime(fade.fadeSeconds + 0.1f);
  for (const auto& image : fade.images) EXPECT_EQ(image->color.w, 0) << "faded out";
}

TEST_F(Juice, TheMusicFollowsTheScreens) {
  auto* running = UIManager::Instance()->OpenScreen<UIRunning>(UIRunning::UIName);
  ASSERT_NE(running, nullptr);
  ScreenMusic* runMusic = running->GetComponent<ScreenMusic>();
  ASSERT_NE(runMusic, nullptr);
  EXPECT_EQ(runMusic->track, "music_run");
  EXPECT_TRUE(runMusic->Playing());

  Relaunch();  // a returning player: the home screen
  auto* home = UIManager::Instance()->OpenScreen<UIMain>(UIMain::UIName);
  ASSERT_NE(home, nullptr);
  ScreenMusic* homeMusic = home->GetComponent<ScreenMusic>();
  ASSERT_NE(homeMusic, nullptr);
  EXPECT_EQ(homeMusic->track, "music_home");
  EXPECT_TRUE(homeMusic->Playing());
  UIManager::Instance()->ShowUIByName(UIMain::UIName, false);
  EXPECT_FALSE(homeMusic->Playing()) << "a hidden screen is silent";
}

TEST_F(Juice, AStageChangeHasNeitherItsBeatNorItsCurtainUnlessAsked) {
  StageClearBeat& beat = On<StageClearBeat>();
  StageCurtain& curtain = On<StageCurtain>();
  // Taken before the stage is cleared, so the times given to RunUntil count from the clearing.
  const double cleared = engine::Time::Now();
  KillStage();
  RunUntil(cleared, 0.3);
  EXPECT_FALSE(beat.Showing());
  RunUntil(cleared, 5.9);  // just before the cut
  EXPECT_FALSE(curtain.curtain->gameObject().ActiveSelf());
}

TEST_F(Juice, AClearedStageShowsItsBeatWithinTheCarsTurnAndTheCurtainClosesOverTheCut) {
  JuiceOn juice;
  StageClearBeat& beat = On<StageClearBeat>();
  StageCurtain& curtain = On<StageCurtain>();
  const double cleared = engine::Time::Now();
  KillStage();
  RunUntil(cleared, 0.1);
  EXPECT_TRUE(beat.Showing());
  RunUntil(cleared, 0.95);
  EXPECT_FALSE(beat.Showing()) << "over before the robot comes";
  // The stage number changes between 5.9 and 6.1 s. With closing taking 0.3 s and opening 0.35 s,
  // the curtain is still away at 5.5 s and gone again by 6.5 s.
  RunUntil(cleared, 5.5);
  EXPECT_FALSE(curtain.curtain->gameObject().ActiveSelf());
  RunUntil(cleared, 5.9);
  EXPECT_TRUE(curtain.curtain->gameObject().ActiveSelf());
  EXPECT_EQ(Session().GameStage, 1);
  RunUntil(cleared, 6.1);
  EXPECT_EQ(Session().GameStage, 2);
  EXPECT_TRUE(curtain.curtain->gameObject().ActiveSelf()) << "opening on the next stage";
  RunUntil(cleared, 6.5);
  EXPECT_FALSE(curtain.curtain->gameObject().ActiveSelf());
}

TEST_F(Juice, TheCurtainCoversOnlyTheMomentsAroundACut) {
  const StageCurtain& curtain = On<StageCurtain>();
  constexpr double kNone = std::numeric_limits<double>::infinity();
  // Cover ramps linearly, over 0.3 s before a cut and 0.35 s after it, and the larger value wins.
  // In the last case closing gives 0.5 and opening about 0.71, so 0.71 is expected.
  const struct {
    const char* when;
    double toCut, sinceCut;
    float cover;
  } cases[] = {
      {"no cut due or made", kNone, kNone, 0},
      {"a cut a second ahead", 1, kNone, 0},
      {"halfway through closing", 0.15, kNone, 0.5f},
      {"the cut due now", 0, kNone, 1},
      {"the cut just made", kNone, 0, 1},
      {"halfway through opening", kNone, 0.175, 0.5f},
      {"fully open again", kNone, 0.35, 0},
      {"a cut closing soon after the last one opened", 0.15, 0.1, 1 - 0.1f / 0.35f},
  };
  for (const auto& c : cases) EXPECT_NEAR(curtain.Cover(c.toCut, c.sinceCut), c.cover, 1e-5) << c.when;
}

}  // namespace
