/*
 * Runs single tweens on a real engine and checks what they write, when they complete and what
 * their handles report. A test starts a tween, sets its options on the returned handle, advances
 * frames with RunFrames and reads the target, at 1/60 s a frame unless it passes another step. A
 * tween takes its start from the target when it begins to play, so moving the target beforehand
 * changes the outcome. Callbacks count into locals captured by reference, which must stay alive
 * while the tween can fire them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "tests/support/LogCapture.h"
#include "tests/tween/TweenFixture.h"

namespace tween_test {
namespace {
using engine::EaseType;
using engine::LoopType;
using engine::Tween;
using engine::TweenHandle;

// Something with a colour and an opacity, as a UI image will have.
class Tint : public engine::Component {
 public:
  glm::vec4 color{1, 0, 0, 1};
  float opacity = 1;
  // Both lambdas hold this, so a tween using the property reads and writes the live component:
  // changes made by other code between frames are seen by the next read.
  engine::TweenProperty<glm::vec4> Color() {
    return {[this] { return color; }, [this](const glm::vec4& c) { color = c; }};
  }
  engine::TweenProperty<float> Opacity() {
    return {[this] { return opacity; }, [this](const float& o) { opacity = o; }};
  }
};

using TweenTest = TweenFixture;

float X(const engine::GameObject& o) { return o.transform().Position().x; }

TEST_F(TweenTest, MoveFollowsItsEaseFrameByFrameAndCompletesOnce) {
  engine::GameObject& eased = AddObject("Eased");
  box_->transform().SetPosition({1, 0, 0});
  eased.transform().SetPosition({1, 0, 0});
  int completions = 0;
  Tween::Move(box_->transform(), {4, 0, 0}, 1.0f).SetEase(EaseType::Linear).OnComplete([&] { ++completions; });
  const TweenHandle outQuad = Tween::Move(eased.transform(), {4, 0, 0}, 1.0f);  // the default ease

  struct Sample {
    int frame;
    float linear, outQuad;
  };
  // OutQuad: 1 - (1 - t)^2.
  const Sample samples[] = {{1, 1.05f, 1 + 3 * (1 - 59.0f * 59 / 3600)}, {15, 1.75f, 1 + 3 * 0.4375f},
                            {30, 2.5f, 1 + 3 * 0.75f}, {45, 3.25f, 1 + 3 * 0.9375f},
                            {59, 3.95f, 1 + 3 * (1 - 1.0f / 3600)}, {60, 4, 4}, {61, 4, 4}};
  // Frame 15 is t = 0.25: linear gives 1 + 3 * 0.25 = 1.75, OutQuad 1 + 3 * (1 - 0.5625) = 2.3125.
  // Frame 61 is there to catch a value that moves on or a completion that fires twice.
  int frame = 0;
  for (const Sample& s : samples) {
    RunFrames(s.frame - frame);
    frame = s.frame;
    SCOPED_TRACE(frame);
    EXPECT_NEAR(X(*box_), s.linear, 1e-4f);
    EXPECT_NEAR(X(eased), s.outQuad, 1e-4f);
    EXPECT_EQ(completions, frame >= 60 ? 1 : 0);
    EXPECT_EQ(outQuad.IsPlaying(), frame < 60);
  }
  EXPECT_EQ(Tweens().ActiveCount(), 0);
}

TEST_F(TweenTest, TweenStartedByAnotherOnesCallbackTakesOverThatFrame) {
  engine::Transform& t = box_->transform();
  Tween::Move(t, {1, 0, 0}, 0.5f).SetEase(EaseType::Linear).OnComplete([&t] {
    Tween::Move(t, {2, 0, 0}, 0.5f).SetEase(EaseType::Linear);  // starts from where the first ended
  });
  RunFrames(30);
  // The new tween exists at the end of frame 30 but has not advanced yet. Its first step comes in
  // frame 31, 1/60 s of 0.5 s, so the two moves join with no idle frame and end on frame 60.
  EXPECT_NEAR(X(*box_), 1.0f, 1e-4f);
  EXPECT_EQ(Tweens().ActiveCount(), 1);
  RunFrames(1);
  EXPECT_NEAR(X(*box_), 1 + 1.0f / 30, 1e-4f);
  RunFrames(29);
  EXPECT_NEAR(X(*box_), 2.0f, 1e-4f);
  EXPECT_EQ(Tweens().ActiveCount(), 0);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayIsOver) {
  engine::Transform& t = box_->transform();
  Tween::Move(t, {10, 0, 0}, 0.5f).SetDelay(0.5f).SetEase(EaseType::Linear);
  RunFrames(15);
  t.SetPosition({5, 0, 0});  // other code moves it while the tween waits
  RunFrames(14);
  EXPECT_EQ(X(*box_), 5.0f);  // untouched during the delay
  // Frame 45 is 0.75 s, half way through the move after its 0.5 s delay: 5 + 5 * 0.5 = 7.5. Had
  // the start been read at creation, it would be 5.
  RunFrames(16);
  EXPECT_NEAR(X(*box_), 7.5f, 1e-3f);
  RunFrames(15);
  EXPECT_NEAR(X(*box_), 10.0f, 1e-4f);
}

TEST_F(TweenTest, RelativeEndsAreOffsetsFromTheStart) {
  engine::Transform& t = box_->transform();
  t.SetPosition({2, 0, 0});
  t.SetEulerAngles({0, 90, 0});
  Tween::Move(t, {1, 0, 0}, 0.5f).SetRelative().SetDelay(0.25f);
  Tween::Rotate(t, glm::vec3(0, 90, 0), 0.5f).SetRelative();
  RunFrames(5);
  t.SetPosition({5, 0, 0});  // before the move starts: it goes from here
  // The move waits 15 frames, so the jump at frame 5 counts: 5 + 1 = 6, where an offset taken at
  // creation would give 3. The rotation adds 90 degrees to the 90 it starts with.
  RunFrames(60);
  EXPECT_TRUE(Near(t.Position(), {6, 0, 0}));
  EXPECT_TRUE(SameRotation(t.Rotation(), engine::math::Euler(0, 180, 0)));
}

TEST_F(TweenTest, TimeScaleStretchesGameTimeTweensButNotUnscaledOnes) {
  engine::GameObject& unscaledBox = AddObject("Unscaled");
  int updates = 0;
  Tween::Move(box_->transform(), {1, 0, 0}, 1.0f).SetEase(EaseType::Linear).OnUpdate([&] { ++updates; });
  Tween::Move(unscaledBox.transform(), {1, 0, 0}, 1.0f).SetEase(EaseType::Linear).SetUnscaled();

  engine::Time::SetTimeScale(0.5f);
  RunFrames(60);
  EXPECT_NEAR(X(*box_), 0.5f, 1e-4f);
  EXPECT_NEAR(X(unscaledBox), 1.0f, 1e-4f);
  engine::Time::SetTimeScale(0);
  const int updatesBeforeFreeze = updates;
  RunFrames(100);
  EXPECT_NEAR(X(*box_), 0.5f, 1e-4f);  // frozen, and not even writing its value
  EXPECT_EQ(updates, updatesBeforeFreeze);
  engine::Time::SetTimeScale(0.5f);
  // 60 frames before the freeze plus 59 now are 119 half steps, or 0.9917 s. The count of 1 is the
  // scaled move, since the unscaled one ended before the freeze.
  RunFrames(59);
  EXPECT_EQ(Tweens().ActiveCount(), 1);
  RunFrames(1);  // 120 frames of half time: done
  EXPECT_NEAR(X(*box_), 1.0f, 1e-4f);
  EXPECT_EQ(Tweens().ActiveCount(), 0);
}

TEST_F(TweenTest, PauseHoldsTheTweenAndPlayResumesIt) {
  const TweenHandle h = Tween::Move(box_->transform(), {1, 0, 0}, 0.5f).SetEase(EaseType::Linear);
  RunFrames(15);
  h.Pause();
  RunFrames(30);
  EXPECT_NEAR(X(*box_), 0.5f, 1e-4f);
  EXPECT_TRUE(h.IsActive());
  EXPECT_FALSE(h.IsPlaying());
  h.Play();
  EXPECT_TRUE(h.IsPlaying());
  RunFrames(15);
  EXPECT_NEAR(X(*box_), 1.0f, 1e-4f);
  EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, KillStopsWhereItIsOrCompletes) {
  struct Case {
    bool complete;
    float x;
    int completions;
  };
  for (const Case c : {Case{false, 0.5f, 0}, Case{true, 1.0f, 1}}) {
    SCOPED_TRACE(c.complete);
    box_->transform().SetPosition({0, 0, 0});
    int completions = 0, updates = 0;
    const TweenHandle h = Tween::Move(box_->transform(), {1, 0, 0}, 0.5f)
                              .SetEase(EaseType::Linear)
                              .OnComplete([&] { ++completions; })
                              .OnUpdate([&] { ++updates; });
    RunFrames(15);
    h.Kill(c.complete);
    // In the first case a second kill that still worked would fire OnComplete and move the box to
    // 1.
    h.Kill(true);  // a second kill does nothing
    // Read after both kills, so an update made by completing is not mistaken for one in a later
    // frame.
    const int updatesAtKill = updates;
    RunFrames(30);
    EXPECT_NEAR(X(*box_), c.x, 1e-4f);
    EXPECT_EQ(completions, c.completions);
    EXPECT_EQ(updates, updatesAtKill);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(Tweens().ActiveCount(), 0);
  }
}

TEST_F(TweenTest, KillTargetEndsEveryTweenOnThatTargetOnly) {
  engine::GameObject& other = AddObject("Other");
  engine::Transform& t = box_->transform();
  int completions = 0;
  float value = 0;
  Tween::Move(t, {1, 0, 0}, 1.0f).OnComplete([&] { ++completions; });
  const TweenHandle owned = Tween::Value(*box_, 0, 1, 1.0f, [&](float v) { value = v; });
  const TweenHandle others = Tween::Move(other.transform(), {1, 0, 0}, 1.0f);
  RunFrames(10);

  Tweens().KillTarget(t, true);  // the transform's tweens, completed
  EXPECT_TRUE(Near(t.Position(), {1, 0, 0}));
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(owned.IsPlaying());  // it belongs to the object, not to the transform

  const TweenHandle scale = Tween::Scale(t, 2.0f, 1.0f);
  // No frame has run since the scale tween was made, which is why the scale is still exactly 1
  // below.
  Tween::KillTarget(*box_);  // the object's own tweens and its components'
  const float valueAtKill = value;
  RunFrames(10);
  EXPECT_EQ(value, valueAtKill);
  EXPECT_FALSE(owned.IsActive());
  EXPECT_FALSE(scale.IsActive());
  EXPECT_EQ(t.LocalScale(), glm::vec3(1));
  EXPECT_TRUE(others.IsPlaying());
  EXPECT_EQ(Tweens().ActiveCount(), 1);
}

TEST_F(TweenTest, CompletesOnTheFrameItsDurationIsReachedAtAnyFrameRate) {
  // Frame times are rounded to float; a 1 s tween must still end on frame `fps`, not one later.
  for (const int fps : {30, 50, 60, 144}) {
    SCOPED_TRACE(fps);
    int completedOn = 0;
    Tween::Value(*box_, 0, 1, 1.0f, [](float) {}).OnComplete([&] { completedOn = FrameNumber(); });
    // completedOn - first + 1 counts frames from the first one run for this tween. For 50 fps the
    // frame counter stands at 31, so first is 32 and an end on frame 81 gives 50. The extra frame
    // run lets a late end show up as fps + 1.
    const int first = FrameNumber() + 1;
    RunFrames(fps + 1, 1.0 / fps);
    EXPECT_EQ(completedOn - first + 1, fps);
  }
}

TEST_F(TweenTest, DestroyedTargetEndsItsTweensQuietly) {
  Tint* tint = box_->AddComponent<Tint>();
  int calls = 0;
  const TweenHandle fade = Tween::Fade(*tint, tint->Color(), 0, 1.0f).OnComplete([&] { ++calls; });
  const TweenHandle move = Tween::Move(box_->transform(), {1, 0, 0}, 1.0f).OnComplete([&] { ++calls; });
  RunFrames(10);

  GetScene().Destroy(tint);  // the component only: the move plays on
  RunFrames(10);
  EXPECT_FALSE(fade.IsActive());
  EXPECT_TRUE(move.IsPlaying());

  GetScene().Destroy(box_);
  RunFrames(60);
  EXPECT_FALSE(move.IsActive());
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(Tweens().ActiveCount(), 0);
}

TEST_F(TweenTest, HandleOutlivesItsTweenAndItsScene) {
  const TweenHandle h = Tween::Move(box_->transform(), {1, 0, 0}, 0.1f);
  RunFrames(10);
  EXPECT_FALSE(h.IsActive());
  // The tween ended after 6 frames, so these calls reach a handle with nothing behind it: they
  // must neither revive it nor fire the callback, whose FAIL would report it.
  h.SetEase(EaseType::OutBounce).SetDelay(1).SetLoops(3).OnComplete([] { FAIL(); }).Play();
  h.Kill(true);
  RunFrames(30);
  EXPECT_TRUE(Near(box_->transform().Position(), {1, 0, 0}));

  const TweenHandle pending = Tween::Move(box_->transform(), {2, 0, 0}, 1.0f).OnComplete([] { FAIL(); });
  // Loading another scene ends the tween without completing it; box_ belonged to the scene before
  // and is not used from here on.
  engine_.LoadSceneNow("Next");
  EXPECT_FALSE(pending.IsActive());
  pending.Kill(true);
  RunFrames(2);
}

TEST_F(TweenTest, LoopsRestartOrYoyoAndCompleteOnceAtTheVeryEnd) {
  struct Case {
    LoopType type;
    float xAtFrame40;  // 1/6 s into the second pass
    float xAtEnd;
  };
  for (const Case c : {Case{LoopType::Restart, 1.0f / 3, 1}, Case{LoopType::Yoyo, 2.0f / 3, 0}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    box_->transform().SetPosition({0, 0, 0});
    int completions = 0;
    Tween::Move(box_->transform(), {1, 0, 0}, 0.5f)
        .SetEase(EaseType::Linear)
        .SetLoops(2, c.type)
        .OnComplete([&] { ++completions; });
    RunFrames(15);
    EXPECT_NEAR(X(*box_), 0.5f, 1e-4f);
    RunFrames(25);
    EXPECT_NEAR(X(*box_), c.xAtFrame40, 1e-4f);
    // Frame 59, then 60: OnComplete marks the end of all passes, so the end of the first, at frame
    // 30, must not count.
    RunFrames(19);
    EXPECT_EQ(completions, 0);
    RunFrames(1);
    EXPECT_NEAR(X(*box_), c.xAtEnd, 1e-4f);
    EXPECT_EQ(completions, 1);
    RunFrames(30);
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(TweenTest, EndlessYoyoCompletedOnTheWayBackRestsAtTheEnd) {
  int completions = 0;
  const TweenHandle h = Tween::Move(box_->transform(), {1, 0, 0}, 0.5f)
                            .SetEase(EaseType::Linear)
                            .SetLoops(-1, LoopType::Yoyo)
                            .OnComplete([&] { ++completions; });
  // 645 frames are 10.75 s, or 21.5 passes of 0.5 s. The first pass runs forward, so the 22nd runs
  // backward.
  RunFrames(60 * 10 + 45);  // 21 and a half passes: on the way back
  EXPECT_NEAR(X(*box_), 0.5f, 1e-3f);
  EXPECT_TRUE(h.IsPlaying());
  // Completing goes to the end value 1, not to 0, where this backward pass was heading.
  h.Kill(true);
  EXPECT_NEAR(X(*box_), 1.0f, 1e-4f);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, LocalAndWorldTweensWorkInTheirOwnSpace) {
  engine::GameObject& parent = AddObject("Parent");
  parent.transform().SetPosition({10, 0, 0});
  parent.transform().SetEulerAngles({0, 90, 0});
  engine::Transform& local = GetScene().CreateObject("Local", &parent.transform())->transform();
  engine::Transform& world = GetScene().CreateObject("World", &parent.transform())->transform();

  Tween::LocalMove(local, {0, 0, 1}, 0.5f);
  Tween::LocalRotate(local, glm::vec3(0, 0, 30), 0.5f);
  Tween::Move(world, {0, 1, 0}, 0.5f);
  Tween::Rotate(world, engine::math::Euler(0, 180, 0), 0.5f);
  RunFrames(30);
  EXPECT_TRUE(Near(local.LocalPosition(), {0, 0, 1}));
  EXPECT_TRUE(Near(local.Position(), {11, 0, 0}));  // the parent's yaw turns local +Z to world +X
  EXPECT_TRUE(SameRotation(local.LocalRotation(), engine::math::Euler(0, 0, 30)));
  EXPECT_TRUE(Near(world.Position(), {0, 1, 0}));
  EXPECT_TRUE(SameRotation(world.Rotation(), engine::math::Euler(0, 180, 0)));
  // World 180 less the parent's 90 leaves 90 locally: a world tween has to allow for the parent
  // when it writes the transform.
  EXPECT_TRUE(SameRotation(world.LocalRotation(), engine::math::Euler(0, 90, 0)));
}

TEST_F(TweenTest, RotationTurnsTheShortWay) {
  Tween::Rotate(box_->transform(), glm::vec3(0, 270, 0), 1.0f).SetEase(EaseType::Linear);
  // 270 degrees is the same as -90, so half way is -45; the long way round would be at 135.
  RunFrames(30);
  EXPECT_TRUE(SameRotation(box_->transform().Rotation(), engine::math::Euler(0, -45, 0)));
  RunFrames(30);
  EXPECT_TRUE(SameRotation(box_->transform().Rotation(), engine::math::Euler(0, -90, 0)));
}

TEST_F(TweenTest, ScaleOvershootsWithOutBackAndSettlesOnTheEnd) {
  box_->transform().SetLocalScale(glm::vec3(0));
  Tween::Scale(box_->transform(), 1.0f, 1.0f).SetEase(EaseType::OutBack);
  RunFrames(30);
  // OutBack at t = 0.5 is 1 - 2.70158 * 0.125 + 1.70158 * 0.25 = 1.087697.
  EXPECT_TRUE(Near(box_->transform().LocalScale(), glm::vec3(1.087697f)));
  RunFrames(30);
  EXPECT_EQ(box_->transform().LocalScale(), glm::vec3(1));
}

TEST_F(TweenTest, ValueTweenFeedsItsSetterEveryFrame) {
  std::vector<float> seen;
  Tween::Value(*box_, 0, 100, 1.5f, [&](float v) { seen.push_back(v); }).SetEase(EaseType::Linear);
  RunFrames(100);
  // 1.5 s is 90 frames, so the last 10 must call nothing. An assert, as the indexing below needs
  // the elements. The first value is already one step in, 100 / 90, and not the start.
  ASSERT_EQ(seen.size(), 90u);
  EXPECT_NEAR(seen[0], 100.0f / 90, 1e-3f);
  EXPECT_NEAR(seen[44], 50.0f, 1e-3f);
  EXPECT_EQ(seen.back(), 100.0f);
}

TEST_F(TweenTest, ColourAndFadeTweensGoThroughTheirProperties) {
  Tint* tint = box_->AddComponent<Tint>();
  Tint* panel = AddObject("Panel").AddComponent<Tint>();
  Tween::Fade(*tint, tint->Color(), 0, 1.0f).SetEase(EaseType::Linear);
  Tween::Color(*panel, panel->Color(), {0, 0, 1, 1}, 1.0f).SetEase(EaseType::Linear);
  Tween::Fade(*panel, panel->Opacity(), 0.2f, 1.0f).SetEase(EaseType::Linear);
  RunFrames(30);
  EXPECT_TRUE(Near(tint->color, {1, 0, 0, 0.5f}));
  EXPECT_TRUE(Near(panel->color, {0.5f, 0, 0.5f, 1}));
  EXPECT_NEAR(panel->opacity, 0.6f, 1e-4f);
  // Only alpha belongs to the fade: each step has to read the current colour and replace its w. A
  // start colour kept whole would bring the red back.
  tint->color = {0, 1, 0, tint->color.w};  // game code recolours it mid-fade
  RunFrames(30);
  EXPECT_TRUE(Near(tint->color, {0, 1, 0, 0}));
}

TEST_F(TweenTest, TargetOutsideAnySceneGetsNoTween) {
  testing_support::LogCapture log;
  engine::GameObject detached("Detached");
  const TweenHandle h = Tween::Move(detached.transform(), {1, 0, 0}, 1.0f);
  EXPECT_FALSE(h.IsActive());
  EXPECT_TRUE(log.Contains("not in a scene"));
}

}  // namespace
}  // namespace tween_test
