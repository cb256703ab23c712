#include "engine/tween/PropertyTweenBase.h"

#include <algorithm>

namespace engine {

PropertyTweenBase::PropertyTweenBase(Handle<Object> target, float duration)
    : Tweener(std::move(target)), duration_(std::max(0.0f, duration)) {}

void PropertyTweenBase::Render(double playhead) {
  // Without a duration it goes straight to the end.
  Apply(Ease(ease_, duration_ > 0 ? static_cast<float>(playhead / duration_) : 1.0f));
}

}  // namespace engine
