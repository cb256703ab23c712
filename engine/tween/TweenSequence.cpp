/*
 * Lays tweens and callbacks out on one timeline and plays them from a single playhead. While it is
 * being built, CanChange and CanTake guard what goes in, PlaceItem files items by start time and
 * duration_ grows to cover them. Once the base class plays it, Render gets the time within one
 * pass and hands it to the items, where MoveTween turns it into each tween's own time. Stopping
 * the sequence kills its tweens too.
 */
#include "engine/tween/TweenSequence.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {

// Elapsed is tested as well as HasStarted because a sequence still waiting out its delay has not
// started, yet is already closed to changes.
bool TweenSequence::CanChange() const {
  if (IsActive() && !IsNested() && !HasStarted() && Elapsed() == 0) return true;
  Log::Error("sequence: cannot change once it has started, stopped or joined another sequence");
  return false;
}

// An endless tween is refused because its infinite TotalDuration would make duration_ infinite,
// leaving no end to append at.
bool TweenSequence::CanTake(const Tweener& tween) const {
  const char* problem = nullptr;
  if (&tween == this) problem = "a sequence cannot contain itself";
  else if (tween.IsNested()) problem = "the tween is in a sequence already";
  else if (!tween.IsActive() || tween.HasStarted() || tween.Elapsed() > 0) problem = "the tween has played already";
  else if (tween.IsEndless()) problem = "an endless tween cannot be part of a sequence";
  if (problem) Log::Error(std::string("sequence: ") + problem);
  return !problem;
}

bool TweenSequence::Place(double start, const std::shared_ptr<Tweener>& tween) {
  if (!tween || !CanChange() || !CanTake(*tween)) return false;
  tween->MarkNested();
  // The total includes the tween's own delay and loops: placed at 3, a 1 s tween with a 0.5 s
  // delay and 2 loops ends at 5.5.
  duration_ = std::max(duration_, start + tween->TotalDuration());
  PlaceItem({start, tween, nullptr});
  return true;
}

void TweenSequence::PlaceItem(Item item) {
  const auto at = std::upper_bound(items_.begin(), items_.end(), item.start,
                                   [](double start, const Item& other) { return start < other.start; });
  items_.insert(at, std::move(item));
}

bool TweenSequence::Append(const std::shared_ptr<Tweener>& tween) {
  // Read before Place, which moves duration_. lastAppendStart_ changes only on success, so a
  // refused tween does not shift where Join places the next one.
  const double start = duration_;
  if (!Place(start, tween)) return false;
  lastAppendStart_ = start;
  return true;
}

bool TweenSequence::Join(const std::shared_ptr<Tweener>& tween) { return Place(lastAppendStart_, tween); }

bool TweenSequence::Insert(float at, const std::shared_ptr<Tweener>& tween) {
  return Place(std::max(0.0f, at), tween);
}

void TweenSequence::AppendInterval(float seconds) {
  if (CanChange()) duration_ += std::max(0.0f, seconds);
}

void TweenSequence::AppendCallback(std::function<void()> action) { InsertCallback(duration_, std::move(action)); }

void TweenSequence::InsertCallback(float at, std::function<void()> action) {
  if (!action || !CanChange()) return;
  const double start = std::max(0.0f, at);
  duration_ = std::max(duration_, start);
  PlaceItem({start, nullptr, std::move(action)});
}

void TweenSequence::Render(double playhead) {
  const bool forward = playhead >= playhead_;
  playhead_ = playhead;
  // Items stay put once playing; a callback may stop the sequence, which ends the pass.
  if (forward) {
    for (size_t i = 0; i < items_.size() && IsActive(); ++i) PlayItem(items_[i], playhead);
  } else {
    // Last item first, so when several tweens write the same value the earliest one writes last
    // and its state remains.
    for (size_t i = items_.size(); i-- > 0 && IsActive();) RewindItem(items_[i], playhead);
  }
}

void TweenSequence::PlayItem(Item& item, double playhead) {
  if (item.tween) {
    MoveTween(item, playhead);
  } else if (!item.fired && item.start <= playhead + kDueMargin) {
    item.fired = true;
    item.action();
  }
}

void TweenSequence::RewindItem(Item& item, double playhead) {
  if (item.tween) MoveTween(item, playhead);
  else if (item.start >= playhead) item.fired = false;
}

void TweenSequence::MoveTween(const Item& item, double playhead) {
  Tweener& tween = *item.tween;
  // Before its start a tween is held at 0 and after its end at its total: a 1 s tween placed at 2
  // gets 0, 0.5 and 1 for playheads 1.5, 2.5 and 4.
  const double time = std::clamp(playhead - item.start, 0.0, tween.TotalDuration());
  // Tweens the playhead has not reached, or is past, are left alone: they do not fight over a
  // value with the tween that is playing it now.
  if (tween.IsActive() && time != tween.Elapsed()) tween.Goto(time);
}

void TweenSequence::OnStopped() {
  for (size_t i = 0; i < items_.size(); ++i)
    if (const std::shared_ptr<Tweener> tween = items_[i].tween) tween->Kill(false);
}

void TweenSequence::KillTarget(const Object& target, bool complete) {
  if (Targets(target)) {
    Kill(complete);
    return;
  }
  // By index with a copy: completing a tween runs game code, which may add to an unstarted sequence.
  for (size_t i = 0; i < items_.size(); ++i)
    if (const std::shared_ptr<Tweener> tween = items_[i].tween) tween->KillTarget(target, complete);
}

}  // namespace engine

