#pragma once
// Making tweens: each function starts a tween in the target's scene and returns its handle.
//
//   Tween::Move(car.transform(), restPosition, 0.6f).SetEase(EaseType::OutBounce);
//   Tween::Scale(popup.transform(), 1.0f, 0.25f).SetEase(EaseType::OutBack);
//   Tween::Value(*this, 0, score, 1.5f, [this](float v) { SetShownScore(v); });
//   Tween::Fade(*image, imageColor, 0.0f, 0.3f).OnComplete([this] { Close(); });  // a TweenProperty
//
// Tweens play on the frame's game time (a time scale of 0 freezes them) unless SetUnscaled.
// Unless noted, the start value is read when the tween starts, after its delay; the default
// ease is OutQuad. Rotations turn the shortest way. A tween ends quietly, without OnComplete,
// once its target is destroyed. A target outside any scene gets no tween (an empty handle,
// and an error in the log).
#include <functional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenProperty.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

class Transform;

class Tween {
 public:
  Tween() = delete;

  // World position.
  static TweenHandle Move(Transform& transform, const glm::vec3& to, float duration);
  static TweenHandle LocalMove(Transform& transform, const glm::vec3& to, float duration);
  // World rotation, to a rotation or to Euler angles in degrees.
  static TweenHandle Rotate(Transform& transform, const glm::quat& to, float duration);
  static TweenHandle Rotate(Transform& transform, const glm::vec3& eulerDegrees, float duration);
  static TweenHandle LocalRotate(Transform& transform, const glm::quat& to, float duration);
  static TweenHandle LocalRotate(Transform& transform, const glm::vec3& eulerDegrees, float duration);
  // Local scale, per axis or uniform.
  static TweenHandle Scale(Transform& transform, const glm::vec3& to, float duration);
  static TweenHandle Scale(Transform& transform, float to, float duration);

  // Any float, from `from` to `to`, handed to `onValue` on every update (from the first frame).
  static TweenHandle Value(TweenTarget owner, float from, float to, float duration,
                           std::function<void(float)> onValue);
  // Any property with a getter and setter; T is float, glm::vec2, glm::vec3, glm::vec4 or glm::quat.
  template <class T>
  static TweenHandle To(TweenTarget target, TweenProperty<T> property, const T& to, float duration);
  // An RGBA colour.
  static TweenHandle Color(TweenTarget target, TweenProperty<glm::vec4> color, const glm::vec4& to,
                           float duration);
  // Only the alpha of an RGBA colour; its RGB may change meanwhile.
  static TweenHandle Fade(TweenTarget target, TweenProperty<glm::vec4> color, float alpha, float duration);
  // An alpha kept as a float (a whole panel's opacity, say).
  static TweenHandle Fade(TweenTarget target, TweenProperty<float> alpha, float to, float duration);

  // An empty sequence that belongs to `owner`: it ends quietly when the owner is destroyed.
  static SequenceHandle Sequence(TweenTarget owner);

  // TweenSystem::KillTarget on the target's scene.
  static void KillTarget(TweenTarget target, bool complete = false);
};

}  // namespace engine
