#pragma once
// A scene: the root objects, the per-frame callback lists, deferred destruction, the timed
// routines and the scene's systems. The engine runs one frame of the active scene through the
// Run* phases in the order of docs/FrameOrder.md.
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneSystem.h"

namespace engine {

class Scene {
 public:
  explicit Scene(std::string name = "Scene");
  ~Scene();
  Scene(const Scene&) = delete;

  const std::string& Name() const { return name_; }

  // A new empty object, active, as the last child of `parent` (or the last root).
  GameObject* CreateObject(std::string name = "GameObject", Transform* parent = nullptr);
  // Deep copy of `original` and its subtree (components and their declared fields; references
  // into the copied tree point at the copies). The copy keeps the original's local pose unless
  // a position and rotation are given (world space).
  GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
  GameObject* Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                          Transform* parent = nullptr);
  // A copy of `original` and its subtree outside any scene (no callbacks), as templates keep them.
  static std::unique_ptr<GameObject> CloneDetached(const GameObject& original);

  // True while the scene itself is being destroyed: its objects go with it, and an OnDestroy
  // that would start something (an effect, a blast) has nothing left to start it in.
  bool IsTearingDown() const { return tearingDown_; }

  // Destroys a game object (with its children) or a component at the end of this frame, or
  // `delay` seconds of game time from now. Until then it stays readable; it gets no further
  // per-frame callbacks.
  void Destroy(Object* object, float delay = 0);

  const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }
  // A root by name, then a path below it: "Canvas/UIMain/Start".
  GameObject* Find(std::string_view path) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

  RoutineScheduler& Routines() { return routines_; }

  template <class T>
  T& System();
  template <class T>
  T* FindSystem() const;

  // Frame phases, called by the engine.
  void RunStarts();
  void RunFixedUpdate();
  void RunPhysicsSystems(float dt);
  void RunUpdate();
  void RunRoutines();
  void RunAnimate(float dt);
  void RunLateUpdate();
  void RunRender();
  void RunEndOfFrame();
  void FlushDestroyed();
  // Application events, to every live component, depth first.
  void BroadcastFocus(bool hasFocus);
  void BroadcastPause(bool paused);
  void BroadcastQuit();

 private:
  friend class GameObject;
  friend class Transform;
  friend class Component;

  enum List { kFixed, kUpdate, kLate };
  static constexpr size_t kPrefetchAhead = 4;  // CallList: components fetched this many calls early
  struct PendingDestroy {
    double due;
    uint64_t order;
    Handle<Object> target;
  };

  // Lifecycle of a subtree that just became active / inactive in the hierarchy.
  void Activate(GameObject& root);
  void Deactivate(GameObject& root);
  void AwakeAndEnable(Component& c);
  void EnableComponent(Component& c);
  void DisableComponent(Component& c);
  void DestroyNow(Object* object);
  void DestroyGameObjectNow(GameObject& object);
  void DestroyComponentNow(Component& c);
  void AddToLists(Component& c);
  void RemoveFromLists(Component& c);
  void CompactLists();
  void CallList(List list, void (Component::*method)());
  std::vector<std::unique_ptr<GameObject>>& RootList() { return roots_; }
  void SetSceneRecursive(GameObject& o);
  GameObject* AttachCopy(std::unique_ptr<GameObject> copy, Transform* parent, const glm::vec3* position,
                         const glm::quat* rotation);
  static void MarkDestroying(GameObject& root);

  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Component*> lists_[3];
  bool listsHaveHoles_ = false;
  std::vector<Handle<Component>> pendingStart_;
  std::vector<PendingDestroy> destroyQueue_;
  uint64_t destroyOrder_ = 0;
  RoutineScheduler routines_;
  std::vector<std::unique_ptr<SceneSystem>> systems_;
  std::unordered_map<std::type_index, SceneSystem*> systemsByType_;
  bool tearingDown_ = false;
};

template <class T>
T* Scene::FindObjectOfType(bool includeInactive) const {
  for (const auto& root : roots_)
    if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  for (const auto& root : roots_)
    for (T* t : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}

template <class T>
T& Scene::System() {
  if (T* existing = FindSystem<T>()) return *existing;
  auto system = std::make_unique<T>(*this);
  T* raw = system.get();
  systems_.push_back(std::move(system));
  systemsByType_[std::type_index(typeid(T))] = raw;
  return *raw;
}

template <class T>
T* Scene::FindSystem() const {
  auto it = systemsByType_.find(std::type_index(typeid(T)));
  return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
}

}  // namespace engine
