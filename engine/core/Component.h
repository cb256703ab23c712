#pragma once
// Base of every scene component. The engine calls the lifecycle methods below; a component
// overrides those it needs.
//
//   Awake            once, when the component exists on an object that is active in the scene
//                    (for an object made inactive, when it is first activated)
//   OnEnable         whenever it becomes enabled on an active object
//   Start            once, before its first FixedUpdate or Update
//   FixedUpdate      every physics step
//   OnTriggerEnter   when one of its object's trigger contacts starts (after the physics step)
//   Update           every frame
//   LateUpdate       every frame, after the routines and tweens
//   OnDisable        whenever it stops being enabled on an active object
//   OnDestroy        once, when it is destroyed (only if it was ever awake)
//   OnApplicationFocus / OnApplicationPause / OnApplicationQuit
// docs/FrameOrder.md gives the order of one frame.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

class GameObject;
class Transform;
class Scene;
class Collider;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  // Kept beside the object pointer: a crowd's components read their transform every frame,
  // and going through the object first would touch one more place in memory.
  Transform& transform() const { return *transform_; }
  Scene* GetScene() const;
  const ComponentType& Type() const { return *type_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and on an object that is active in its scene.
  bool IsActiveAndEnabled() const { return live_; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // Timed routines owned by this component. Starting one on an object that is not active in a
  // scene does nothing and returns 0.
  RoutineScheduler::Id StartRoutine(Routine routine);
  void StopRoutine(RoutineScheduler::Id id);
  void StopAllRoutines();
  // Waits `delay` seconds of game time, then runs `action` (if any), unless this component is
  // gone by then.
  RoutineScheduler::Id DelayExec(float delay, std::function<void()> action);

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

 private:
  friend class GameObject;
  friend class Scene;
  friend class ComponentType;
  friend class RoutineScheduler;

  GameObject* gameObject_ = nullptr;
  Transform* transform_ = nullptr;  // the object's
  const ComponentType* type_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool started_ = false;
  bool live_ = false;  // OnEnable called and not yet matched by OnDisable
  int slots_[3] = {-1, -1, -1};  // positions in the scene's per-frame lists
  int routineCount_ = 0;
};

template <class T>
ComponentType& ComponentType::Of() {
  static ComponentType type = [] {
    ComponentType t;
    t.create_ = [] { return std::unique_ptr<Component>(new T()); };
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) t.callbacks_ |= kCallsFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) t.callbacks_ |= kCallsUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) t.callbacks_ |= kCallsLateUpdate;
    if constexpr (requires(Fields<T>& f) { T::DeclareFields(f); }) {
      Fields<T> f(t.fields_);
      T::DeclareFields(f);
    }
    return t;
  }();
  return type;
}

template <class T>
bool ComponentType::Register(const char* name) {
  ComponentType& t = Of<T>();
  t.name_ = name;
  Registry()[t.name_] = &t;
  return true;
}

}  // namespace engine

#include "engine/core/GameObject.h"
