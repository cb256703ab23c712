#pragma once
// A handle to one tween, as the Tween factory functions return it. Safe to keep after the
// tween has finished: calls then do nothing.
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenControls.h"

namespace engine {

class PropertyTweenBase;

class TweenHandle final : public TweenControls<TweenHandle> {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::shared_ptr<PropertyTweenBase> tween);

  TweenHandle SetEase(EaseType ease) const;
  // The end value given becomes an offset from the start: start + value, or for a rotation
  // the start turned further by the rotation given. Read when the tween starts.
  TweenHandle SetRelative(bool relative = true) const;
};

}  // namespace engine
