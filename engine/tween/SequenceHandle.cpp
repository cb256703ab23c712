/*
 * Forwards timeline building to the TweenSequence behind the handle. Each call goes through With
 * and returns a handle, so calls can be chained.
 */
#include "engine/tween/SequenceHandle.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenSequence.h"

namespace engine {
namespace {
// A SequenceHandle is only ever made from a TweenSequence.
TweenSequence& AsSequence(Tweener& t) { return static_cast<TweenSequence&>(t); }
}  // namespace

SequenceHandle::SequenceHandle(std::shared_ptr<TweenSequence> sequence) : TweenControls(std::move(sequence)) {}

SequenceHandle SequenceHandle::Add(Placement placement, float at, const std::shared_ptr<Tweener>& tween) const {
  // A null tween leaves the sequence as it was, and the chain goes on with the same handle.
  if (!tween) {
    Log::Error("sequence: the tween to add has finished or was never made");
    return *this;
  }
  // at matters only for Insert; Append and Join pass 0, which is ignored.
  return With([&](Tweener& t) {
    TweenSequence& sequence = AsSequence(t);
    switch (placement) {
      case Placement::Append: sequence.Append(tween); break;
      case Placement::Join: sequence.Join(tween); break;
      case Placement::Insert: sequence.Insert(at, tween); break;
    }
  });
}

SequenceHandle SequenceHandle::AppendInterval(float seconds) const {
  return With([&](Tweener& t) { AsSequence(t).AppendInterval(seconds); });
}

SequenceHandle SequenceHandle::AppendCallback(std::function<void()> action) const {
  // The action is moved out, so this lambda is good for a single run.
  return With([&](Tweener& t) { AsSequence(t).AppendCallback(std::move(action)); });
}

SequenceHandle SequenceHandle::InsertCallback(float at, std::function<void()> action) const {
  return With([&](Tweener& t) { AsSequence(t).InsertCallback(at, std::move(action)); });
}

}  // namespace engine
