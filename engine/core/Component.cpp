/*
 * Carries a component's enabled switch and routine calls to its scene, which is looked up through
 * the owning object on each call. With no object or no scene, routine calls do nothing.
 */
#include "engine/core/Component.h"

#include "engine/core/Scene.h"

namespace engine {

// The derived part is already gone here, so this drops the component's routines and list entries
// without calling overrides.
Component::~Component() {
  Scene* scene = gameObject_ ? gameObject_->scene_ : nullptr;
  if (!scene) return;
  scene->routines_.StopAll(this);
  scene->RemoveFromLists(*this);
}

Scene* Component::GetScene() const { return gameObject_ ? gameObject_->scene_ : nullptr; }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Scene* scene = GetScene();
  // Before Awake, or on an inactive object, just the flag changes.
  if (!scene || !gameObject_->activeInHierarchy_ || !awake_) return;
  if (enabled) scene->EnableComponent(*this);
  else if (live_) scene->DisableComponent(*this);
}

RoutineScheduler::Id Component::StartRoutine(Routine routine) {
  Scene* scene = GetScene();
  if (!scene || !gameObject_->activeInHierarchy_ || destroying_) return 0;
  return scene->routines_.Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineScheduler::Id id) {
  if (Scene* scene = GetScene()) scene->routines_.Stop(id);
}

void Component::StopAllRoutines() {
  if (Scene* scene = GetScene()) scene->routines_.StopAll(this);
}

RoutineScheduler::Id Component::DelayExec(float delay, std::function<void()> action) {
  return StartRoutine(DelayRoutine(delay, std::move(action)));
}

}  // namespace engine
