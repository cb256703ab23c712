/*
 * Records an object or component together with its scene, so that the TweenSystem which plays its
 * tweens can be found.
 */
#include "engine/tween/TweenTarget.h"

#include "engine/core/Scene.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

TweenTarget::TweenTarget(GameObject& object) : target_(&object), scene_(object.GetScene()) {}

TweenTarget::TweenTarget(Component& component) : target_(&component), scene_(component.GetScene()) {}

TweenSystem* TweenTarget::System() const { return scene_ ? &scene_->System<TweenSystem>() : nullptr; }

}  // namespace engine
