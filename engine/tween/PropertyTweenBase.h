#pragma once
// A single tween of one value over `duration` seconds with an ease. PropertyTween<T> adds the
// value type; this part is what a TweenHandle can set without knowing it.
#include "engine/tween/Ease.h"
#include "engine/tween/Tweener.h"

namespace engine {

class PropertyTweenBase : public Tweener {
 public:
  PropertyTweenBase(Handle<Object> target, float duration);

  void SetEase(EaseType ease) { ease_ = ease; }
  // Read when the tween starts.
  void SetRelative(bool relative) { relative_ = relative; }
  double LoopDuration() const override { return duration_; }

 protected:
  bool IsRelative() const { return relative_; }
  // Shows the value at eased progress (0 the start value, 1 the end value).
  virtual void Apply(float progress) = 0;
  void Render(double playhead) final;

 private:
  float duration_;
  EaseType ease_ = EaseType::OutQuad;
  bool relative_ = false;
};

}  // namespace engine
