/*
 * Owns a scene's root objects, systems and routines, and takes components through Awake, OnEnable,
 * Start, the per-frame calls, OnDisable and OnDestroy. Activating a tree wakes its components,
 * enters them in the per-callback lists and queues their first Start, which RunStarts makes ahead
 * of a FixedUpdate or Update pass. Destroy only queues; FlushDestroyed deletes later and then
 * closes the gaps that disabled components left in the lists. Callbacks may add, disable or delete
 * things at almost any point, which is why loops around them use weak handles or indices instead
 * of iterators.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <limits>

#include "engine/core/Time.h"

namespace engine {
namespace {
// Earlier than any clock reading, so the entry is due at the next flush.
constexpr double kDestroyNow = -std::numeric_limits<double>::infinity();


struct ClonePair {
  const Component* from;
  Component* to;
};

// Copies one node and, recursively, its children. Component fields are left alone here; `map` and
// `pairs` record what was copied so that CloneDetached can fill them in afterwards.
std::unique_ptr<GameObject> CloneNode(const GameObject& src, CloneMap& map, std::vector<ClonePair>& pairs) {
  auto copy = std::make_unique<GameObject>(src.Name());
  copy->SetTag(src.Tag());
  copy->SetLayer(src.Layer());
  if (!src.ActiveSelf()) copy->SetActive(false);
  map.Add(&src, copy.get());
  Transform& t = copy->transform();
  t.SetLocalPosition(src.transform().LocalPosition());
  t.SetLocalRotation(src.transform().LocalRotation());
  t.SetLocalScale(src.transform().LocalScale());
  map.Add(&src.transform(), &t);
  const auto& comps = src.Components();
  // Starts at 1 because the transform comes with the new object and was handled above.
  for (size_t i = 1; i < comps.size(); ++i) {
    Component* c = copy->AddComponent(comps[i]->Type());
    c->SetEnabled(comps[i]->Enabled());
    map.Add(comps[i].get(), c);
    pairs.push_back({comps[i].get(), c});
  }
  for (int i = 0; i < src.transform().ChildCount(); ++i)
    t.AdoptChild(CloneNode(src.transform().GetChild(i)->gameObject(), map, pairs));
  return copy;
}
}  // namespace

void Scene::MarkDestroying(GameObject& root) {
  root.ForEachInTree([](GameObject& o) {
    o.destroying_ = true;
    for (auto& c : o.Components()) c->destroying_ = true;
  });
}

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
  tearingDown_ = true;
  // Systems hear of the unload while the objects still exist, and are released only after them,
  // newest first, so components can still reach a system from their last callbacks.
  for (auto& s : systems_) s->OnSceneUnload();
  while (!roots_.empty()) DestroyGameObjectNow(*roots_.front());
  pendingStart_.clear();
  while (!systems_.empty()) systems_.pop_back();
}

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
  auto obj = std::make_unique<GameObject>(std::move(name));
  obj->scene_ = this;
  GameObject* raw = obj.get();
  if (parent) {
    parent->AdoptChild(std::move(obj));
    raw->activeInHierarchy_ = parent->gameObject().activeInHierarchy_;
  } else {
    roots_.push_back(std::move(obj));
  }
  return raw;
}

std::unique_ptr<GameObject> Scene::CloneDetached(const GameObject& original) {
  CloneMap map;
  std::vector<ClonePair> pairs;
  auto copy = CloneNode(original, map, pairs);
  copy->RefreshActiveInHierarchy(true);
  // Fields are copied once the whole tree exists. The map is complete by then, so a field can be
  // pointed at the copy of an object that comes later in the tree.
  for (const auto& p : pairs)
    for (const auto& field : p.from->Type().FieldList()) field.copy(*p.from, *p.to, map);
  return copy;
}

void Scene::SetSceneRecursive(GameObject& o) {
  o.ForEachInTree([this](GameObject& g) { g.scene_ = this; });
}

GameObject* Scene::Instantiate(const GameObject& original, Transform* parent) {
  return AttachCopy(CloneDetached(original), parent, nullptr, nullptr);
}

GameObject* Scene::Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                               Transform* parent) {
  return AttachCopy(CloneDetached(original), parent, &position, &rotation);
}

GameObject* Scene::AttachCopy(std::unique_ptr<GameObject> copy, Transform* parent, const glm::vec3* position,
                              const glm::quat* rotation) {
  SetSceneRecursive(*copy);
  copy->RefreshActiveInHierarchy(false);
  GameObject* raw = copy.get();
  if (parent) parent->AdoptChild(std::move(copy));
  else roots_.push_back(std::move(copy));
  if (position && rotation) raw->transform().SetPositionAndRotation(*position, *rotation);
  // Awake sees the final pose and parent.
  const bool parentActive = !parent || parent->gameObject().activeInHierarchy_;
  // A copy that is inactive, or placed under an inactive parent, gets no Awake here; that waits
  // until it is activated.
  if (raw->activeSelf_ && parentActive) Activate(*raw);
  return raw;
}

void Scene::Destroy(Object* object, float delay) {
  if (!object || tearingDown_) return;
  // Without a delay the whole tree is marked at once, so the per-frame calls skip it from now on
  // and a second request is ignored. Deletion itself waits for FlushDestroyed.
  if (delay <= 0) {
    if (object->destroying_) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) MarkDestroying(*go);
    else object->destroying_ = true;
    destroyQueue_.push_back({kDestroyNow, destroyOrder_++, Handle<Object>(object)});
  } else {
    // Not marked yet: the object runs as usual until this game time. The weak handle allows it to
    // die sooner by another route.
    destroyQueue_.push_back({Time::Now() + delay, destroyOrder_++, Handle<Object>(object)});
  }
}

GameObject* Scene::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  // Without a slash this is the whole path. Roots may share a name: "A/B" tries each root "A"
  // until one of them has a "B".
  const std::string_view rootName = path.substr(0, slash);
  for (const auto& root : roots_) {
    if (root->Name() != rootName) continue;
    if (slash == std::string_view::npos) return root.get();
    if (Transform* t = root->transform().Find(path.substr(slash + 1))) return &t->gameObject();
  }
  return nullptr;
}

// --- lifecycle -------------------------------------------------------------------------------

void Scene::Activate(GameObject& root) {
  // Handles, because an Awake or OnEnable below may delete objects that are still to be visited.
  std::vector<Handle<GameObject>> order;
  std::vector<GameObject*> stack{&root};
  // Depth first, parents before children, siblings in order; inactive subtrees stay asleep.
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (!o->activeSelf_) continue;
    o->activeInHierarchy_ = true;
    order.emplace_back(o);
    auto& kids = o->transform().children_;
    // Pushed in reverse so that the first child is popped first.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(it->get());
  }
  // Callbacks start only after the whole active subtree is flagged, so a parent's Awake already
  // finds its children active.
  for (auto& h : order) {
    GameObject* o = h.Get();
    if (!o || !o->activeInHierarchy_) continue;
    // Size and flag are read again each round, since a callback may add components or deactivate
    // the object.
    for (size_t i = 0; i < o->components_.size() && o->activeInHierarchy_; ++i) AwakeAndEnable(*o->components_[i]);
  }
}

void Scene::Deactivate(GameObject& root) {
  std::vector<GameObject*> order;
  root.ForEachInTree([&](GameObject& o) { order.push_back(&o); }, false);
  std::vector<Handle<Component>> live;
  for (GameObject* o : order) {
    o->activeInHierarchy_ = false;
    for (auto& c : o->components_) {
      routines_.StopAll(c.get());  // routines end when their object is deactivated
      if (c->live_) live.emplace_back(c.get());
    }
  }
  root.RefreshActiveInHierarchy(root.transform().Parent() && root.transform().Parent()->gameObject().activeInHierarchy_);
  // The live components were gathered before the first OnDisable, which may delete or disable
  // others on the list; hence the second check.
  for (auto& h : live) {
    if (Component* c = h.Get(); c && c->live_) DisableComponent(*c);
  }
}

void Scene::AwakeAndEnable(Component& c) {
  if (!c.awake_) {
    // Set before the call so that Awake cannot run twice, even if it leads back here.
    c.awake_ = true;
    c.Awake();
  }
  // Tested after Awake, which may have disabled the component, enabled it already or deactivated
  // its object.
  if (c.enabled_ && !c.live_ && c.gameObject_->activeInHierarchy_) EnableComponent(c);
}

void Scene::EnableComponent(Component& c) {
  // The flag and lists are settled before OnEnable, so a component that disables itself there is
  // taken out again properly.
  c.live_ = true;
  AddToLists(c);
  if (!c.started_) pendingStart_.emplace_back(&c);
  c.OnEnable();
}

void Scene::DisableComponent(Component& c) {
  c.live_ = false;
  RemoveFromLists(c);
  c.OnDisable();
}

void Scene::AddToLists(Component& c) {
  const uint32_t calls = c.type_->Callbacks();
  // The order must match kFixed, kUpdate and kLate, by which CallList picks its list.
  const uint32_t bits[3] = {kCallsFixedUpdate, kCallsUpdate, kCallsLateUpdate};
  for (int k = 0; k < 3; ++k) {
    if (!(calls & bits[k]) || c.slots_[k] >= 0) continue;
    c.slots_[k] = static_cast<int>(lists_[k].size());
    lists_[k].push_back(&c);
  }
}

void Scene::RemoveFromLists(Component& c) {
  for (int k = 0; k < 3; ++k) {
    if (c.slots_[k] < 0) continue;
    // Leaves a hole instead of erasing, because CallList may be walking this list and the other
    // slots must stay valid.
    lists_[k][static_cast<size_t>(c.slots_[k])] = nullptr;
    c.slots_[k] = -1;
    listsHaveHoles_ = true;
  }
}

void Scene::CompactLists() {
  if (!listsHaveHoles_) return;
  for (int k = 0; k < 3; ++k) {
    auto& list = lists_[k];
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    // Survivors keep their order but move down: in [A, null, B], B goes from slot 2 to slot 1.
    for (size_t i = 0; i < list.size(); ++i) list[i]->slots_[k] = static_cast<int>(i);
  }
  listsHaveHoles_ = false;
}

// --- destruction -----------------------------------------------------------------------------

void Scene::DestroyNow(Object* object) {
  if (auto* go = dynamic_cast<GameObject*>(object)) DestroyGameObjectNow(*go);
  else if (auto* c = dynamic_cast<Component*>(object)) DestroyComponentNow(*c);
}

void Scene::DestroyGameObjectNow(GameObject& object) {
  // OnDisable and OnDestroy may end up deleting this very object, so the handle is tested after
  // each round of callbacks.
  Handle<GameObject> self(&object);
  MarkDestroying(object);
  if (object.activeInHierarchy_) Deactivate(object);
  if (!self) return;
  // OnDestroy goes only to components that had their Awake; an object that was never activated
  // goes without it.
  std::vector<Handle<Component>> awake;
  object.ForEachInTree([&](GameObject& o) {
    for (auto& c : o.components_)
      if (c->awake_) awake.emplace_back(c.get());
  });
  for (auto& h : awake)
    if (Component* c = h.Get()) c->OnDestroy();
  if (!self) return;
  Transform* parent = object.transform().Parent();
  if (parent) {
    parent->ReleaseChild(&object);
  } else {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == &object; });
    if (it != roots_.end()) roots_.erase(it);
  }
}

void Scene::DestroyComponentNow(Component& c) {
  if (&c == &c.gameObject_->transform()) return;  // a transform goes only with its object
  Handle<Component> self(&c);
  if (c.live_) DisableComponent(c);
  // The handle is tested before `c` is touched again, as OnDisable may have deleted it.
  if (self && c.awake_) c.OnDestroy();
  if (!self) return;
  auto& comps = c.gameObject_->components_;
  auto it = std::find_if(comps.begin(), comps.end(), [&](auto& p) { return p.get() == &c; });
  if (it != comps.end()) comps.erase(it);
}

void Scene::FlushDestroyed() {
  const double now = Time::Now();
  // The size is read each round, so an undelayed Destroy requested by a callback is carried out in
  // this same pass.
  for (size_t i = 0; i < destroyQueue_.size(); ++i) {
    PendingDestroy& p = destroyQueue_[i];
    if (p.due > now + 1e-9) continue;
    // Taken out of the queue before the call: a callback may queue more, which can move the
    // vector's storage and leave `p` dangling. The emptied target also marks the entry for removal
    // below.
    Handle<Object> target = std::move(p.target);
    p.target.Reset();
    if (Object* o = target.Get()) DestroyNow(o);
  }
  // Removes entries just carried out and those whose object died some other way.
  destroyQueue_.erase(std::remove_if(destroyQueue_.begin(), destroyQueue_.end(),
                                     [](const PendingDestroy& p) { return !p.target; }),
                      destroyQueue_.end());
  CompactLists();
}

// --- frame phases ----------------------------------------------------------------------------

void Scene::RunStarts() {
  // A Start may enable further components; they are appended and started in this same pass.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i].Get();
    // A component disabled before its Start is dropped here and queued again by EnableComponent.
    // One queued twice is started once.
    if (!c || c->started_ || !c->live_ || c->destroying_) continue;
    c->started_ = true;
    c->Start();
  }
  pendingStart_.clear();
}

void Scene::CallList(List list, void (Component::*method)()) {
  auto& components = lists_[list];
  const size_t count = components.size();  // those enabled during the pass wait for the next one
  for (size_t i = 0; i < count; ++i) {
    // A crowd's components are far apart in memory: ask for the ones a few calls ahead early.
    if (i + kPrefetchAhead < count) __builtin_prefetch(components[i + kPrefetchAhead]);
    Component* c = components[i];
    // Null is a hole left by a disabled component. One without its Start yet is passed over until
    // RunStarts has served it.
    if (c && c->started_ && !c->destroying_) (c->*method)();
  }
}

void Scene::RunFixedUpdate() {
  // Done here and in RunUpdate, so Start comes first whichever of the two runs next.
  RunStarts();
  CallList(kFixed, &Component::FixedUpdate);
}

void Scene::RunPhysicsSystems(float dt) {
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnPhysicsStep(dt);
}

void Scene::RunUpdate() {
  RunStarts();
  CallList(kUpdate, &Component::Update);
}

void Scene::RunRoutines() { routines_.RunDue(); }

void Scene::RunAnimate(float dt) {
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnAnimate(dt);
}

// Starts nothing itself: a component first enabled during Update waits for a later RunStarts
// before it gets LateUpdate.
void Scene::RunLateUpdate() { CallList(kLate, &Component::LateUpdate); }

void Scene::RunRender() {
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnRender();
}

void Scene::RunEndOfFrame() { routines_.RunEndOfFrame(); }

namespace {
// Takes a snapshot of weak handles, so broadcast callbacks may delete components freely; those
// enabled meanwhile miss that broadcast.
std::vector<Handle<Component>> LiveComponents(const std::vector<std::unique_ptr<GameObject>>& roots) {
  std::vector<Handle<Component>> out;
  for (const auto& root : roots)
    root->ForEachInTree(
        [&](GameObject& o) {
          for (auto& c : o.Components())
            if (c->IsActiveAndEnabled()) out.emplace_back(c.get());
        },
        false);
  return out;
}
}  // namespace

void Scene::BroadcastFocus(bool hasFocus) {
  for (auto& h : LiveComponents(roots_))
    if (Component* c = h.Get()) c->OnApplicationFocus(hasFocus);
}

void Scene::BroadcastPause(bool paused) {
  for (auto& h : LiveComponents(roots_))
    if (Component* c = h.Get()) c->OnApplicationPause(paused);
}

void Scene::BroadcastQuit() {
  for (auto& h : LiveComponents(roots_))
    if (Component* c = h.Get()) c->OnApplicationQuit();
}

}  // namespace engine
