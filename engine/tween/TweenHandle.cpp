/*
 * Adds the settings that only property tweens have to the shared handle controls; both go through
 * With, so a finished or killed tween is left alone and the handle still chains.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/PropertyTweenBase.h"

namespace engine {
namespace {
// A TweenHandle is only ever made from a PropertyTweenBase.
PropertyTweenBase& AsPropertyTween(Tweener& t) { return static_cast<PropertyTweenBase&>(t); }
}  // namespace

TweenHandle::TweenHandle(std::shared_ptr<PropertyTweenBase> tween) : TweenControls(std::move(tween)) {}

TweenHandle TweenHandle::SetEase(EaseType ease) const {
  return With([&](Tweener& t) { AsPropertyTween(t).SetEase(ease); });
}

TweenHandle TweenHandle::SetRelative(bool relative) const {
  return With([&](Tweener& t) { AsPropertyTween(t).SetRelative(relative); });
}

}  // namespace engine
