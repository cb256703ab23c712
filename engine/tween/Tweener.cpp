/*
 * Turns elapsed time into rendered states across delay and loops, and decides when a tweener
 * completes or stops. Advance and a completing Kill go through Goto, which stops if the target is
 * gone, limits the time and picks PlayForward or JumpBack. Those use PositionAt to find the pass
 * and call the subclass's Render. Goto then runs the update action and, at the end, ReachEnd;
 * actions may kill the tweener, so stopped_ is tested again after the update.
 */
#include "engine/tween/Tweener.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {

void Tweener::SetDelay(float seconds) {
  if (nested_) {
    Log::Error("tween: the delay of a tween inside a sequence cannot change");
    return;
  }
  delay_ = std::max(0.0f, seconds);
}

void Tweener::SetLoops(int count, LoopType type) {
  if (nested_) {
    Log::Error("tween: the loops of a tween inside a sequence cannot change");
    return;
  }
  loops_ = count < 0 ? -1 : std::max(count, 1);
  loopType_ = type;
}

double Tweener::TotalDuration() const {
  const double loop = LoopDuration();
  // With passes of no length the loop count adds nothing, even when negative, so the total stays
  // finite.
  if (loop <= 0) return delay_;
  if (loops_ < 0) return std::numeric_limits<double>::infinity();
  return delay_ + loop * loops_;
}

void Tweener::Advance(float dt) {
  // A step of 0 still goes through until the tweener has started, so a tween made this frame can
  // show its start value.
  if (dt > 0 || !started_) Goto(elapsed_ + dt);
}

void Tweener::Goto(double time) {
  if (stopped_) return;
  if (!TargetAlive()) {
    Stop();
    return;
  }
  const double total = TotalDuration();
  time = time >= total - kDueMargin ? total : std::max(time, 0.0);
  if (time < elapsed_) JumpBack(time);
  else PlayForward(time);
  if (stopped_ || !started_) return;
  if (onUpdate_) {
    const auto update = onUpdate_;  // a copy: the action may replace itself
    update();
    if (stopped_) return;
  }
  if (!completed_ && time >= total) ReachEnd();
}

void Tweener::PlayForward(double time) {
  const double from = elapsed_;
  elapsed_ = time;
  if (time < delay_) return;
  if (!started_) {
    started_ = true;
    Begin();
  }
  // With a 1 s delay and 2 s passes, going from 2.5 to 3.5 renders pass 0 at 2, then pass 1 at
  // 0.5, with a Render(0) between them for Restart.
  const Position a = PositionAt(std::max<double>(from, delay_));
  const Position b = PositionAt(time);
  // Every pass in between plays out, so a sequence sees each of its loops.
  for (int loop = a.loop; loop <= b.loop && !stopped_; ++loop) {
    if (loop > a.loop && loopType_ == LoopType::Restart) Render(0);
    RenderLoop(loop, loop == b.loop ? b.time : LoopDuration());
  }
}

void Tweener::JumpBack(double time) {
  elapsed_ = time;
  // Cleared so that reaching the end again runs OnComplete again, as happens when a parent
  // sequence loops.
  completed_ = false;
  if (!started_) return;
  const Position p = PositionAt(std::max<double>(time, delay_));
  RenderLoop(p.loop, p.time);
}

void Tweener::RenderLoop(int loop, double time) {
  Render(IsBackwardLoop(loop) ? LoopDuration() - time : time);
}

Tweener::Position Tweener::PositionAt(double time) const {
  const double loop = LoopDuration();
  const double local = time - delay_;
  if (loop <= 0 || local <= 0) return {0, 0};
  // A time on a loop boundary belongs to the end of the earlier loop.
  int index = static_cast<int>(std::ceil(local / loop)) - 1;
  if (loops_ > 0) index = std::min(index, loops_ - 1);
  index = std::max(index, 0);
  return {index, std::clamp(local - index * loop, 0.0, loop)};
}

double Tweener::EndOfCurrentPass() const {
  const Position p = PositionAt(std::max<double>(elapsed_, delay_));
  // For a yoyo with 2 s passes and no delay, elapsed 3 lies in backward pass 1, so pass 2 is added
  // and the result is 6.
  const int last = IsBackwardLoop(p.loop) ? p.loop + 1 : p.loop;  // rest at the end, not the start
  return delay_ + (last + 1) * LoopDuration();
}

void Tweener::ReachEnd() {
  completed_ = true;
  // Stopping comes before the action, so a top-level tween already reads as inactive inside its
  // own OnComplete and a Kill there does nothing.
  if (!nested_) Stop();  // done; inside a sequence it may play again when the sequence loops
  if (onComplete_) {
    const auto complete = onComplete_;  // a copy: the action may replace itself
    complete();
  }
}

void Tweener::Kill(bool complete) {
  if (stopped_) return;
  if (complete && TargetAlive()) {
    Goto(IsEndless() ? EndOfCurrentPass() : TotalDuration());
    if (!stopped_ && !completed_) ReachEnd();  // an endless one never reaches its total
  }
  Stop();
}

void Tweener::KillTarget(const Object& target, bool complete) {
  if (Targets(target)) Kill(complete);
}

bool Tweener::Targets(const Object& target) const {
  const Object* mine = target_.Get();
  if (!mine) return false;
  if (mine == &target) return true;
  const auto* component = dynamic_cast<const Component*>(mine);
  // A component's tween also matches its game object, but a tween on the game object does not
  // match one of its components.
  return component && static_cast<const Object*>(&component->gameObject()) == &target;
}

void Tweener::Stop() {
  if (stopped_) return;
  stopped_ = true;
  OnStopped();
}

}  // namespace engine
