#pragma once
// A tween of one value of type T (float, glm vectors, glm::quat) through a TweenProperty. The
// start value is read when the tween starts (after its delay), unless a fixed start was given.
#include "engine/tween/PropertyTweenBase.h"
#include "engine/tween/TweenMath.h"
#include "engine/tween/TweenProperty.h"

namespace engine {

template <class T>
class PropertyTween final : public PropertyTweenBase {
 public:
  // `end` is the end value, or with SetRelative the offset from the start.
  PropertyTween(Handle<Object> target, TweenProperty<T> property, const T& end, float duration)
      : PropertyTweenBase(std::move(target), duration), property_(std::move(property)), end_(end) {}

  // Starts from `start` rather than reading the property (the getter may then be empty).
  void SetStart(const T& start) {
    from_ = start;
    fixedStart_ = true;
  }

 protected:
  void Begin() override {
    if (!fixedStart_) from_ = property_.get();
    to_ = IsRelative() ? tween_math::Offset(from_, end_) : end_;
  }
  void Apply(float progress) override { property_.set(tween_math::Interpolate(from_, to_, progress)); }

 private:
  TweenProperty<T> property_;
  T end_;
  T from_{};
  T to_{};
  bool fixedStart_ = false;
};

}  // namespace engine
