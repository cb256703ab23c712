/*
 * Creates tweens and hands them to the TweenSystem of the target's scene. The typed calls wrap a
 * getter and setter in a TweenProperty and pass through StartProperty, which builds a
 * PropertyTween, and Start, which launches it. Sequences skip those two and go to Launch directly.
 * A target outside a scene gives a logged error and an empty handle, so callers can still chain on
 * the result.
 */
#include "engine/tween/Tween.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/TweenSystem.h"

namespace engine {
namespace {
// Hands a new tweener to the target's scene; false when the target has none.
bool Launch(const TweenTarget& target, const std::shared_ptr<Tweener>& tweener) {
  // The system receives its own shared pointer, so the tween does not depend on the caller keeping
  // the handle.
  TweenSystem* system = target.System();
  if (!system) {
    Log::Error("tween: the target is not in a scene");
    return false;
  }
  system->Add(tweener);
  return true;
}

template <class T>
TweenHandle Start(const TweenTarget& target, std::shared_ptr<PropertyTween<T>> tween) {
  // Launch runs before the move, so the system has its share by the time the handle takes this
  // one. On failure the tween is dropped with the last pointer.
  return Launch(target, tween) ? TweenHandle(std::move(tween)) : TweenHandle();
}

template <class T>
TweenHandle StartProperty(const TweenTarget& target, TweenProperty<T> property, const T& to, float duration) {
  return Start(target, std::make_shared<PropertyTween<T>>(target.Target(), std::move(property), to, duration));
}

// Transform properties. The tween calls them only while the transform is alive.
TweenProperty<glm::vec3> PositionOf(Transform& t) {
  // The lambdas hold a bare reference to the transform, which does not keep it alive. The tween
  // carries a handle to the target alongside them for that reason.
  return {[&t] { return t.Position(); }, [&t](const glm::vec3& p) { t.SetPosition(p); }};
}
TweenProperty<glm::vec3> LocalPositionOf(Transform& t) {
  return {[&t] { return t.LocalPosition(); }, [&t](const glm::vec3& p) { t.SetLocalPosition(p); }};
}
TweenProperty<glm::quat> RotationOf(Transform& t) {
  return {[&t] { return t.Rotation(); }, [&t](const glm::quat& q) { t.SetRotation(q); }};
}
TweenProperty<glm::quat> LocalRotationOf(Transform& t) {
  return {[&t] { return t.LocalRotation(); }, [&t](const glm::quat& q) { t.SetLocalRotation(q); }};
}
TweenProperty<glm::vec3> LocalScaleOf(Transform& t) {
  return {[&t] { return t.LocalScale(); }, [&t](const glm::vec3& s) { t.SetLocalScale(s); }};
}
}  // namespace

TweenHandle Tween::Move(Transform& transform, const glm::vec3& to, float duration) {
  return StartProperty(transform, PositionOf(transform), to, duration);
}

TweenHandle Tween::LocalMove(Transform& transform, const glm::vec3& to, float duration) {
  return StartProperty(transform, LocalPositionOf(transform), to, duration);
}

TweenHandle Tween::Rotate(Transform& transform, const glm::quat& to, float duration) {
  return StartProperty(transform, RotationOf(transform), to, duration);
}

TweenHandle Tween::Rotate(Transform& transform, const glm::vec3& eulerDegrees, float duration) {
  // The angles become one quaternion first, so the tween runs between two orientations and not
  // angle by angle.
  return Rotate(transform, math::Euler(eulerDegrees), duration);
}

TweenHandle Tween::LocalRotate(Transform& transform, const glm::quat& to, float duration) {
  return StartProperty(transform, LocalRotationOf(transform), to, duration);
}

TweenHandle Tween::LocalRotate(Transform& transform, const glm::vec3& eulerDegrees, float duration) {
  return LocalRotate(transform, math::Euler(eulerDegrees), duration);
}

TweenHandle Tween::Scale(Transform& transform, const glm::vec3& to, float duration) {
  return StartProperty(transform, LocalScaleOf(transform), to, duration);
}

TweenHandle Tween::Scale(Transform& transform, float to, float duration) {
  // One number scales all axes: 1.2 becomes (1.2, 1.2, 1.2).
  return Scale(transform, glm::vec3(to), duration);
}

TweenHandle Tween::Value(TweenTarget owner, float from, float to, float duration,
                         std::function<void(float)> onValue) {
  auto tween = std::make_shared<PropertyTween<float>>(
      owner.Target(), TweenProperty<float>{nullptr, std::move(onValue)}, to, duration);
  // There is no getter here, so the start must be fixed before launch; otherwise Begin would call
  // an empty function.
  tween->SetStart(from);
  return Start(owner, std::move(tween));
}

// The body lives in this source file, so other files can link only against the types instantiated
// below. A further value type needs its own line here and support in tween_math.
template <class T>
TweenHandle Tween::To(TweenTarget target, TweenProperty<T> property, const T& to, float duration) {
  return StartProperty(target, std::move(property), to, duration);
}
template TweenHandle Tween::To(TweenTarget, TweenProperty<float>, const float&, float);
template TweenHandle Tween::To(TweenTarget, TweenProperty<glm::vec2>, const glm::vec2&, float);
template TweenHandle Tween::To(TweenTarget, TweenProperty<glm::vec3>, const glm::vec3&, float);
template TweenHandle Tween::To(TweenTarget, TweenProperty<glm::vec4>, const glm::vec4&, float);
template TweenHandle Tween::To(TweenTarget, TweenProperty<glm::quat>, const glm::quat&, float);

// Writes all four components, alpha included. If a Fade runs on the same colour at the same time,
// whichever writes last in a frame decides the alpha.
TweenHandle Tween::Color(TweenTarget target, TweenProperty<glm::vec4> color, const glm::vec4& to, float duration) {
  return StartProperty(target, std::move(color), to, duration);
}

// Each lambda keeps its own copy of the property, since both outlive this call. The getter is
// needed for every write as well as for the start value, so it must not be empty.
TweenHandle Tween::Fade(TweenTarget target, TweenProperty<glm::vec4> color, float alpha, float duration) {
  // Reads the colour on every write so that only its alpha is the tween's.
  TweenProperty<float> alphaOf{[color] { return color.get().w; },
                               [color](const float& a) {
                                 // If another tween has turned the colour from red to green
                                 // meanwhile, the green is read here and written back with the new
                                 // alpha.
                                 glm::vec4 c = color.get();
                                 c.w = a;
                                 color.set(c);
                               }};
  return StartProperty(target, std::move(alphaOf), alpha, duration);
}

// For targets whose alpha is a value of its own, so no colour has to be read back.
TweenHandle Tween::Fade(TweenTarget target, TweenProperty<float> alpha, float to, float duration) {
  return StartProperty(target, std::move(alpha), to, duration);
}

SequenceHandle Tween::Sequence(TweenTarget owner) {
  // The sequence is launched while still empty; the caller fills it afterwards through the
  // returned handle.
  auto sequence = std::make_shared<TweenSequence>(owner.Target());
  return Launch(owner, sequence) ? SequenceHandle(std::move(sequence)) : SequenceHandle();
}

// Unlike starting a tween, this does nothing and logs nothing here when the target has no scene or
// its object is gone.
void Tween::KillTarget(TweenTarget target, bool complete) {
  if (TweenSystem* system = target.System())
    if (Object* object = target.Target().Get()) system->KillTarget(*object, complete);
}

}  // namespace engine
