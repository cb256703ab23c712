#pragma once
// A handle to a sequence, as Tween::Sequence returns it: builds the timeline and controls it.
//
//   Tween::Sequence(*this)
//       .Append(Tween::Scale(badge, 1.2f, 0.15f))
//       .Join(Tween::Fade(badge, badgeColor, 1.0f, 0.15f))
//       .Append(Tween::Scale(badge, 1.0f, 0.1f))
//       .AppendInterval(1.0f)
//       .AppendCallback([this] { HideBadge(); });
//
// Killing a sequence kills what is in it. A tween can be put in one sequence only, before it
// has played, and not when endless; what cannot be taken is logged and keeps playing alone.
#include <functional>
#include <memory>

#include "engine/tween/TweenControls.h"

namespace engine {

class TweenSequence;

class SequenceHandle final : public TweenControls<SequenceHandle> {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(std::shared_ptr<TweenSequence> sequence);

  // At the current end of the sequence.
  template <class T>
  SequenceHandle Append(const TweenControls<T>& tween) const {
    return Add(Placement::Append, 0, tween.Lock());
  }
  // At the same time as the last appended one.
  template <class T>
  SequenceHandle Join(const TweenControls<T>& tween) const {
    return Add(Placement::Join, 0, tween.Lock());
  }
  // At `at` seconds into the sequence.
  template <class T>
  SequenceHandle Insert(float at, const TweenControls<T>& tween) const {
    return Add(Placement::Insert, at, tween.Lock());
  }
  SequenceHandle AppendInterval(float seconds) const;
  SequenceHandle AppendCallback(std::function<void()> action) const;
  SequenceHandle InsertCallback(float at, std::function<void()> action) const;

 private:
  enum class Placement { Append, Join, Insert };
  SequenceHandle Add(Placement placement, float at, const std::shared_ptr<Tweener>& tween) const;
};

}  // namespace engine
