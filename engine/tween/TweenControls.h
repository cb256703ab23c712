#pragma once
// The controls that tween and sequence handles share. A handle is a weak reference: once its
// tween has finished or been killed (or its scene is gone) every call is a no-op and the
// queries read false. The setters return the handle so that calls chain:
//
//   Tween::Scale(icon.transform(), 1.0f, 0.3f).SetEase(EaseType::OutBack).SetDelay(0.1f)
//       .OnComplete([this] { ShowLabel(); });
#include <functional>
#include <memory>

#include "engine/tween/Tweener.h"

namespace engine {

template <class Self>
class TweenControls {
 public:
  // Seconds before it starts; start values are read when it does.
  Self SetDelay(float seconds) const {
    return With([&](Tweener& t) { t.SetDelay(seconds); });
  }
  // `count` passes in all (-1: endless).
  Self SetLoops(int count, LoopType type = LoopType::Restart) const {
    return With([&](Tweener& t) { t.SetLoops(count, type); });
  }
  // Plays on real time, ignoring the time scale (pause menus). Inside a sequence, the sequence's
  // clock counts instead.
  Self SetUnscaled(bool unscaled = true) const {
    return With([&](Tweener& t) { t.SetUnscaled(unscaled); });
  }
  // Once, when it reaches its end (not when killed without completing).
  Self OnComplete(std::function<void()> action) const {
    return With([&](Tweener& t) { t.SetOnComplete(std::move(action)); });
  }
  // After each update of its value.
  Self OnUpdate(std::function<void()> action) const {
    return With([&](Tweener& t) { t.SetOnUpdate(std::move(action)); });
  }

  // Pause and Play act on tweens that play on their own; one inside a sequence follows the
  // sequence.
  void Pause() const {
    With([](Tweener& t) { t.SetPaused(true); });
  }
  void Play() const {
    With([](Tweener& t) { t.SetPaused(false); });
  }
  // With `complete` it first jumps to its final value and calls OnComplete.
  void Kill(bool complete = false) const {
    With([&](Tweener& t) { t.Kill(complete); });
  }

  // Not finished, not killed.
  bool IsActive() const { return Lock() != nullptr; }
  // Active and not paused.
  bool IsPlaying() const {
    const auto t = Lock();
    return t && !t->IsPaused();
  }

 protected:
  TweenControls() = default;
  explicit TweenControls(std::shared_ptr<Tweener> tween) : tweener_(std::move(tween)) {}

  // The tweener while it is active, else null.
  std::shared_ptr<Tweener> Lock() const {
    std::shared_ptr<Tweener> t = tweener_.lock();
    return t && t->IsActive() ? t : nullptr;
  }
  template <class F>
  Self With(F&& action) const {
    if (const std::shared_ptr<Tweener> t = Lock()) action(*t);
    return static_cast<const Self&>(*this);
  }

 private:
  friend class SequenceHandle;  // takes tweens of any handle type
  std::weak_ptr<Tweener> tweener_;
};

}  // namespace engine
