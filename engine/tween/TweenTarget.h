#pragma once
// What a tween animates or belongs to: a game object or a component (a transform, a UI
// image, ...). Tweens hold it weakly and end quietly when it is destroyed; they play in its
// scene's TweenSystem.
#include "engine/core/Handle.h"

namespace engine {

class Component;
class GameObject;
class Scene;
class TweenSystem;

class TweenTarget {
 public:
  TweenTarget(GameObject& object);
  TweenTarget(Component& component);

  const Handle<Object>& Target() const { return target_; }
  // The target's scene's tween system; null for an object outside any scene.
  TweenSystem* System() const;

 private:
  Handle<Object> target_;
  Scene* scene_;
};

}  // namespace engine
