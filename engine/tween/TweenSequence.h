#pragma once
// A timeline of tweens, nested sequences and callbacks, played as one tweener (with its own
// delay, loops and OnComplete).
//
// Tweens are placed at a start time: Append puts one at the current end, Join at the start of
// the last appended one, Insert at a given time. A placed tween is driven by the sequence from
// then on, never by the TweenSystem. The timeline can be built until the sequence starts
// playing; a sequence inside another cannot change any more.
//
// Playing forward, the items are visited in order of start time, so a tween that starts where
// another ends reads that one's end value, and a callback fires once each time the playhead
// passes it. Going backward (a yoyo pass, or the rewind at the start of a new loop) the tweens
// are set back in reverse order and callbacks do not fire. A tween whose target is gone simply
// stays out; the rest of the timeline plays on.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tweener.h"

namespace engine {

class TweenSequence final : public Tweener {
 public:
  explicit TweenSequence(Handle<Object> owner) : Tweener(std::move(owner)) {}

  // Each returns false (and logs why) when the tween cannot be taken: it is playing already, is
  // in another sequence, is endless, or this sequence cannot change any more.
  bool Append(const std::shared_ptr<Tweener>& tween);
  bool Join(const std::shared_ptr<Tweener>& tween);
  bool Insert(float at, const std::shared_ptr<Tweener>& tween);
  void AppendInterval(float seconds);
  void AppendCallback(std::function<void()> action);
  void InsertCallback(float at, std::function<void()> action);

  double LoopDuration() const override { return duration_; }
  void KillTarget(const Object& target, bool complete) override;

 protected:
  void Begin() override {}
  void Render(double playhead) override;
  void OnStopped() override;

 private:
  struct Item {
    double start;
    std::shared_ptr<Tweener> tween;  // or else a callback
    std::function<void()> action;
    bool fired = false;  // the callback ran since the playhead last went back past it
  };

  bool CanChange() const;
  bool CanTake(const Tweener& tween) const;
  bool Place(double start, const std::shared_ptr<Tweener>& tween);
  void PlaceItem(Item item);
  void PlayItem(Item& item, double playhead);
  void RewindItem(Item& item, double playhead);
  static void MoveTween(const Item& item, double playhead);

  std::vector<Item> items_;  // by start time; equal starts keep the order they were added in
  double duration_ = 0;
  double lastAppendStart_ = 0;
  double playhead_ = 0;
};

}  // namespace engine
