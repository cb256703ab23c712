#pragma once
// The playback core shared by single tweens and sequences: delay, loops, callbacks, pause,
// kill and the weak reference to the target object.
//
// A tweener's time runs from 0 (created) through its delay and then `loops` passes of
// LoopDuration() each. Its state is a function of that time: Goto(t) renders the state at t.
// Moving forward plays every pass in between, so that sequences see each loop; moving back (a
// parent sequence rewinding) jumps straight to the state at t.
//
// Top-level tweeners are advanced by their scene's TweenSystem; a tweener inside a sequence is
// driven by that sequence instead. Game code never holds a Tweener, only a TweenHandle or a
// SequenceHandle.
#include <functional>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {

enum class LoopType {
  Restart,  // every pass plays from the start
  Yoyo,     // passes alternate forward and backward
};

class Tweener {
 public:
  explicit Tweener(Handle<Object> target) : target_(std::move(target)) {}
  virtual ~Tweener() = default;
  Tweener(const Tweener&) = delete;
  Tweener& operator=(const Tweener&) = delete;

  // Timing can change only while the tweener is not inside a sequence (the sequence laid out its
  // place from it).
  void SetDelay(float seconds);
  // count < 0: endless; 0 counts as 1.
  void SetLoops(int count, LoopType type);
  void SetUnscaled(bool unscaled) { unscaled_ = unscaled; }
  void SetOnComplete(std::function<void()> action) { onComplete_ = std::move(action); }
  void SetOnUpdate(std::function<void()> action) { onUpdate_ = std::move(action); }
  void SetPaused(bool paused) { paused_ = paused; }

  bool IsUnscaled() const { return unscaled_; }
  bool IsPaused() const { return paused_; }
  // False once finished or killed; from then on it does nothing.
  bool IsActive() const { return !stopped_; }
  bool IsNested() const { return nested_; }
  bool IsEndless() const { return loops_ < 0 && LoopDuration() > 0; }
  // Has passed its delay at least once (start values are captured).
  bool HasStarted() const { return started_; }
  double Elapsed() const { return elapsed_; }
  // Delay plus all loops; infinite when endless.
  double TotalDuration() const;
  // Seconds of one pass.
  virtual double LoopDuration() const = 0;

  // Top level: moves time on by dt (the system leaves paused ones alone). A clock standing
  // still (time scale 0) leaves a started tweener alone too, so it stops writing its value.
  void Advance(float dt);
  // Renders the state at `time` (clamped to [0, TotalDuration()]). Times are kept in doubles, as
  // the game clock is, and a time within kDueMargin of the end counts as the end, so that a
  // 1 s tween is done after 60 frames of 1/60 s whatever the rounding of each frame's time.
  void Goto(double time);
  static constexpr double kDueMargin = 1e-6;
  // Stops for good. With `complete`, first jumps to the final state and calls OnComplete (an
  // endless tweener finishes its current pass so it rests at the end). A destroyed target
  // stops it quietly either way.
  void Kill(bool complete);
  // Kills this tweener if it animates `target` (the object or one of its components).
  virtual void KillTarget(const Object& target, bool complete);
  // Called by the sequence that takes this tweener in.
  void MarkNested() { nested_ = true; }

 protected:
  // Once, when the delay has first passed: capture start values.
  virtual void Begin() = 0;
  // Shows the state at `playhead` seconds into one pass (0..LoopDuration()).
  virtual void Render(double playhead) = 0;
  // After the tweener stopped (sequences stop their children).
  virtual void OnStopped() {}
  bool Targets(const Object& target) const;

 private:
  struct Position {
    int loop;
    double time;  // into the loop, (0, LoopDuration()] once past the delay
  };

  bool TargetAlive() const { return target_.IsAlive(); }
  Position PositionAt(double time) const;
  bool IsBackwardLoop(int loop) const { return loopType_ == LoopType::Yoyo && loop % 2 == 1; }
  void RenderLoop(int loop, double time);
  void PlayForward(double time);
  void JumpBack(double time);
  double EndOfCurrentPass() const;
  void ReachEnd();
  void Stop();

  Handle<Object> target_;
  std::function<void()> onComplete_;
  std::function<void()> onUpdate_;
  float delay_ = 0;
  double elapsed_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  bool unscaled_ = false;
  bool paused_ = false;
  bool nested_ = false;
  bool started_ = false;
  bool completed_ = false;  // reached its end since it last moved back
  bool stopped_ = false;
};

}  // namespace engine
