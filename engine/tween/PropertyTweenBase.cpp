#include "engine/tween/PropertyTweenBase.h"

#include <algorithm>

namespace engine {

PropertyTweenBase::PropertyTweenBase(Handle<Object> target, float duration)
    : Tweener(std::move(target)), duration_(std::max(0.0f, duration)) {}

void PropertyTweenBase::Render(float playhead) {
  Apply(Ease(ease_, duration_ > 0 ? playhead / duration_ : 1.0f));  // no duration: straight to the end
}

}  // namespace engine
