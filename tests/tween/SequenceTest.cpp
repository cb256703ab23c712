/*
 * Builds tween sequences, steps a real engine frame by frame, and compares positions, callback
 * counts and live tween counts with values worked out by hand. At the fixture's step of 1/60 s, a
 * frame number divided by 60 is the time on the timeline. A chain has to be complete before its
 * first frame, because a sequence that is playing refuses further items. Callbacks write to locals
 * captured by reference, so those must outlive the frames in which the sequence can still fire.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/tween/Tween.h"
#include "tests/support/LogCapture.h"
#include "tests/tween/TweenFixture.h"

namespace tween_test {
namespace {
using engine::EaseType;
using engine::LoopType;
using engine::SequenceHandle;
using engine::Tween;
using engine::TweenHandle;

using SequenceTest = TweenFixture;
using Events = std::vector<std::pair<std::string, int>>;  // what happened, in which frame

float X(const engine::GameObject& o) { return o.transform().Position().x; }

// Linear easing makes the expected x a plain fraction of the way: 0.25 s into a half-second move
// from 0 to 1 gives 0.5.
TweenHandle MoveX(engine::GameObject& o, float x, float duration) {
  return Tween::Move(o.transform(), {x, 0, 0}, duration).SetEase(EaseType::Linear);
}

TEST_F(SequenceTest, PlacesTweensAndCallbacksOnItsTimeline) {
  Events events;
  // The returned callback keeps the pointer, not a copy of the text, so pass string literals. The
  // frame number is read when it fires.
  const auto record = [&](const char* what) {
    return [&events, what] { events.emplace_back(what, FrameNumber()); };
  };
  float a = 0, b = 0;
  Tween::Sequence(*box_)
      .Append(MoveX(*box_, 1, 0.5f))                                       // 0 .. 0.5
      .Join(Tween::Value(*box_, 0, 1, 0.25f, [&](float v) { a = v; }))     // 0 .. 0.25
      .AppendInterval(0.25f)                                               // to 0.75
      .AppendCallback(record("appended"))                                  // 0.75
      .Append(MoveX(*box_, 3, 0.5f))                                       // 0.75 .. 1.25, from x = 1
      .Insert(0.25f, Tween::Value(*box_, 0, 1, 0.5f, [&](float v) { b = v; })
                         .SetEase(EaseType::Linear))                       // 0.25 .. 0.75
      .InsertCallback(1.0f, record("inserted"))                            // 1.0
      .OnComplete(record("complete"));

  struct Sample {
    int frame;
    float x, a, b;
  };
  const Sample samples[] = {
      {15, 0.5f, 1, 0}, {30, 1, 1, 0.5f}, {45, 1, 1, 1}, {52, 1 + 2 * (52.0f / 60 - 0.75f) / 0.5f, 1, 1},
      {60, 2, 1, 1},    {75, 3, 1, 1},
  };
  // Samples hold absolute frame numbers in rising order, and only the difference is run. Frame 52
  // falls inside the second move: 52/60 - 0.75 is about 0.1167 s of its 0.5 s, so x is 1 + 2 *
  // 0.2333 = 1.4667.
  int frame = 0;
  for (const Sample& s : samples) {
    RunFrames(s.frame - frame);
    frame = s.frame;
    SCOPED_TRACE(frame);
    EXPECT_NEAR(X(*box_), s.x, 1e-4f);
    EXPECT_NEAR(a, s.a, 1e-4f);
    EXPECT_NEAR(b, s.b, 1e-4f);
  }
  RunFrames(30);
  EXPECT_EQ(events, (Events{{"appended", 45}, {"inserted", 60}, {"complete", 75}}));
  EXPECT_EQ(Tweens().ActiveCount(), 0);
}

TEST_F(SequenceTest, ItemsPlayInTimeOrderSoATweenStartsFromTheEarlierOnesEnd) {
  // Added last but placed first: it must still finish before the second one reads its start.
  Tween::Sequence(*box_).AppendInterval(0.5f).Append(MoveX(*box_, 3, 0.5f)).Insert(0, MoveX(*box_, 1, 0.5f));
  // After the first step x is 0.6. If the items played in the order they were added, the second
  // move would take that as its start; played by time, it starts from 1 and gives 1 + 2 * 0.2 =
  // 1.4.
  RunFrames(2, 0.3);  // 0.6 s, in big steps: the first is over and the second a fifth of the way
  EXPECT_NEAR(X(*box_), 1.4f, 1e-4f);
}

TEST_F(SequenceTest, LoopsReplayTheTimeline) {
  struct Case {
    LoopType type;
    float xAtFrame40;  // 1/6 s into the second pass
    float xAtEnd;
    int callbacks;  // a yoyo's backward pass fires none
  };
  for (const Case c : {Case{LoopType::Restart, 1.0f / 3, 1, 4}, Case{LoopType::Yoyo, 2.0f / 3, 0, 2}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    box_->transform().SetPosition({0, 0, 0});
    int callbacks = 0, completions = 0;
    Tween::Sequence(*box_)
        .InsertCallback(0, [&] { ++callbacks; })
        .Append(MoveX(*box_, 1, 0.5f))
        .AppendCallback([&] { ++callbacks; })
        .SetLoops(2, c.type)
        .OnComplete([&] { ++completions; });
    // One pass lasts 0.5 s. Frame 40 is at 0.6667 s, a third of the way through the second pass: a
    // restart shows 1/3, a yoyo coming back from 1 shows 2/3.
    RunFrames(40);
    EXPECT_NEAR(X(*box_), c.xAtFrame40, 1e-4f);  // the restart goes back to the start read once
    RunFrames(19);
    EXPECT_EQ(completions, 0);
    RunFrames(1);
    EXPECT_NEAR(X(*box_), c.xAtEnd, 1e-4f);
    EXPECT_EQ(callbacks, c.callbacks);
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(SequenceTest, NestedSequencePlaysAsOneItemOnEveryLoop) {
  int innerCallbacks = 0;
  const SequenceHandle inner = Tween::Sequence(*box_).Append(MoveX(*box_, 1, 0.25f)).AppendCallback([&] {
    ++innerCallbacks;
  });
  // One outer pass is 0.25 s of waiting plus 0.25 s of inner play, so two passes end on frame 60.
  // By frame 23 the inner move has had 23/60 - 0.25 = 0.1333 s of its 0.25 s, which is 8/15.
  Tween::Sequence(*box_).AppendInterval(0.25f).Append(inner).SetLoops(2);
  RunFrames(14);
  EXPECT_EQ(X(*box_), 0.0f);  // the interval
  RunFrames(9);  // 0.1333 s into the inner sequence
  EXPECT_NEAR(X(*box_), 8.0f / 15, 1e-4f);
  RunFrames(37);
  EXPECT_NEAR(X(*box_), 1.0f, 1e-4f);
  EXPECT_EQ(innerCallbacks, 2);
  EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, KillingTheSequenceKillsWhatIsInIt) {
  struct Case {
    bool complete;
    float x;
    int callbacks;
  };
  for (const Case c : {Case{false, 0.5f, 0}, Case{true, 2, 2}}) {
    SCOPED_TRACE(c.complete);
    box_->transform().SetPosition({0, 0, 0});
    int callbacks = 0;
    const TweenHandle first = MoveX(*box_, 1, 0.5f), second = MoveX(*box_, 2, 0.5f);
    const SequenceHandle s = Tween::Sequence(*box_)
                                 .Append(first)
                                 .Append(second)
                                 .AppendCallback([&] { ++callbacks; })
                                 .OnComplete([&] { ++callbacks; });
    RunFrames(15);
    // Killed at 0.25 s, half way through the first move. Without completion the box stays at 0.5;
    // with it, both moves go to their ends, so x is 2, and the appended callback and OnComplete
    // fire once each.
    s.Kill(c.complete);
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    RunFrames(60);
    EXPECT_NEAR(X(*box_), c.x, 1e-4f);
    EXPECT_EQ(callbacks, c.callbacks);
    EXPECT_EQ(Tweens().ActiveCount(), 0);
  }
}

TEST_F(SequenceTest, DestroyedOwnerEndsItQuietly) {
  engine::GameObject& owner = AddObject("Owner");
  int callbacks = 0;
  Tween::Sequence(owner).Append(MoveX(*box_, 1, 0.5f)).AppendCallback([&] { ++callbacks; }).OnComplete([&] {
    ++callbacks;
  });
  RunFrames(15);
  GetScene().Destroy(&owner);
  RunFrames(60);
  EXPECT_NEAR(X(*box_), 0.5f, 1e-4f);
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(Tweens().ActiveCount(), 0);
}

TEST_F(SequenceTest, TweensOnGoneTargetsDropOutAndTheRestPlaysOn) {
  engine::GameObject& owner = AddObject("Owner");
  engine::GameObject& other = AddObject("Other");
  Events events;
  Tween::Sequence(owner)
      .Append(MoveX(*box_, 1, 0.5f))
      .Join(MoveX(other, 1, 0.5f))
      .Append(MoveX(other, 2, 0.5f))
      .AppendCallback([&] { events.emplace_back("callback", FrameNumber()); })
      .OnComplete([&] { events.emplace_back("complete", FrameNumber()); });
  RunFrames(15);
  GetScene().Destroy(box_);
  Tweens().KillTarget(other.transform());  // reaches into the sequence too
  // The dropped tweens keep their places on the timeline: the two half-second slots still take 1
  // s, so the callback and the completion both come on frame 60.
  RunFrames(60);
  EXPECT_NEAR(X(other), 0.5f, 1e-4f);
  EXPECT_EQ(events, (Events{{"callback", 60}, {"complete", 60}}));
}

TEST_F(SequenceTest, TakesOnlyTweensThatHaveNotPlayedAndEnd) {
  testing_support::LogCapture log;
  engine::GameObject& other = AddObject("Other");
  const TweenHandle playing = MoveX(other, 1, 0.5f);
  RunFrames(1);
  const TweenHandle endless = Tween::Value(*box_, 0, 1, 0.1f, [](float) {}).SetLoops(-1);
  const TweenHandle taken = MoveX(*box_, 1, 0.25f);
  int completions = 0;
  const SequenceHandle s = Tween::Sequence(*box_)
                               .Append(playing)
                               .Append(endless)
                               .Append(taken)
                               .AppendInterval(0.25f)
                               .OnComplete([&] { ++completions; });
  EXPECT_EQ(log.Errors().size(), 2u);
  Tween::Sequence(*box_).Append(taken);  // in a sequence already
  EXPECT_EQ(log.Errors().size(), 3u);

  RunFrames(15);
  EXPECT_NEAR(X(*box_), 1.0f, 1e-4f);
  s.AppendInterval(1);  // too late: it is playing
  EXPECT_EQ(log.Errors().size(), 4u);
  EXPECT_TRUE(playing.IsPlaying());  // the refused ones play on by themselves
  EXPECT_TRUE(endless.IsPlaying());
  // This makes 29 frames since the sequence was built, one short of its 0.5 s. The separate move
  // has had 30, counting the frame before, and so has arrived.
  RunFrames(14);
  EXPECT_NEAR(X(other), 1.0f, 1e-4f);
  EXPECT_EQ(completions, 0);
  RunFrames(1);
  EXPECT_EQ(completions, 1);  // after the one tween it took and the interval
}

}  // namespace
}  // namespace tween_test
