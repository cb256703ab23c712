/*
 * Turns contact manifolds into one-time enter events. Collect reduces a step's trigger contacts to
 * sorted, unique id pairs and leaves those absent from the previous step in started_; Deliver
 * empties that list and calls the components on both sides. A lasting pair is not reported again
 * until a Collect misses it or Forget drops it. The contacts hold raw pointers, so Deliver must
 * run while their colliders and physics objects still exist.
 */
#include "engine/physics/TriggerTracker.h"

#include <algorithm>
#include <tuple>

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsObject.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics {
namespace {

using Key = std::pair<uint64_t, uint64_t>;

// One side of an event, held weakly while callbacks run.
struct Side {
  Handle<Collider> collider;
  Handle<GameObject> bodyObject;  // the rigid body's object, when it is not the collider's
};

Side MakeSide(Collider& collider, const PhysicsObject& object) {
  Side side{Handle<Collider>(&collider), nullptr};
  // bodyObject stays empty when the collider sits on the body's own object; otherwise its
  // components would be told twice.
  if (Rigidbody* rb = object.GetRigidbody(); rb && &rb->gameObject() != &collider.gameObject())
    side.bodyObject = Handle<GameObject>(&rb->gameObject());
  return side;
}

// Copies handles instead of calling components directly, because a callback may change the
// component list being walked.
void AddTargets(GameObject* object, std::vector<Handle<Component>>& targets) {
  if (!object) return;
  for (const auto& c : object->Components()) targets.emplace_back(c.get());
}

// `self`'s object (and its rigid body's) hear about `other`.
void Notify(const Side& self, const Side& other) {
  std::vector<Handle<Component>> targets;
  AddTargets(self.collider ? &self.collider->gameObject() : nullptr, targets);
  AddTargets(self.bodyObject.Get(), targets);
  for (const Handle<Component>& target : targets) {
    // Both handles are resolved again for each target, since the previous callback may have
    // destroyed either one.
    Component* c = target.Get();
    Collider* o = other.collider.Get();
    if (c && o && c->IsActiveAndEnabled() && !c->IsDestroying()) c->OnTriggerEnter(*o);
  }
}

}  // namespace

void TriggerTracker::Add(Collider* a, const PhysicsObject* objectA, Collider* b, const PhysicsObject* objectB) {
  if (!a || !b || a == b) return;
  // Ordering by id gives a pair one key whichever way Bullet reports it: (7, 3) and (3, 7) both
  // become (3, 7). The objects swap along with their colliders.
  if (a->InstanceId() > b->InstanceId()) {
    std::swap(a, b);
    std::swap(objectA, objectB);
  }
  current_.push_back({a->InstanceId(), b->InstanceId(), a, b, objectA, objectB});
}

void TriggerTracker::Collect(btDispatcher& dispatcher) {
  current_.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const int points = m->getNumContacts();
    // Bullet can keep a manifold for a pair whose bounds overlap without any contact.
    if (points == 0) continue;
    const PhysicsObject* a = PhysicsObject::Of(m->getBody0());
    const PhysicsObject* b = PhysicsObject::Of(m->getBody1());
    if (!a || !b || !(a->IsTrigger() || b->IsTrigger())) continue;
    // With one collider a side, any penetrating point names the pair; compounds name a child
    // per point.
    const bool single = a->Parts().size() == 1 && b->Parts().size() == 1;
    for (int j = 0; j < points; ++j) {
      const btManifoldPoint& p = m->getContactPoint(j);
      // Bullet also keeps points that are close but not penetrating; those do not count as an
      // enter.
      if (p.getDistance() >= 0) continue;
      Add(a->PartCollider(p.m_index0), a, b->PartCollider(p.m_index1), b);
      if (single) break;
    }
  }
  const auto byKey = [](const Contact& x, const Contact& y) { return std::tie(x.lo, x.hi) < std::tie(y.lo, y.hi); };
  // Both the removal of repeats and the walk against previous_ below need this order.
  std::sort(current_.begin(), current_.end(), byKey);
  current_.erase(std::unique(current_.begin(), current_.end(),
                             [](const Contact& x, const Contact& y) { return x.lo == y.lo && x.hi == y.hi; }),
                 current_.end());
  started_.clear();
  auto before = previous_.begin();
  for (const Contact& c : current_) {
    // Both lists are sorted, so `before` only moves forward. With previous (1,2), (3,5) and
    // current (1,2), (2,4), (3,5), only (2,4) starts.
    const Key key{c.lo, c.hi};
    while (before != previous_.end() && *before < key) ++before;
    if (before == previous_.end() || *before != key) started_.push_back(c);
  }
  // Replaced only after the comparison; copying from the sorted current_ keeps previous_ sorted.
  previous_.clear();
  for (const Contact& c : current_) previous_.emplace_back(c.lo, c.hi);
}

void TriggerTracker::Deliver() {
  // Counted before the checks below, so it includes events that are then skipped.
  lastEnterCount_ = static_cast<int>(started_.size());
  std::vector<std::pair<Side, Side>> events;
  events.reserve(started_.size());
  // All sides become weak handles before the first callback, which could destroy a collider that a
  // later contact points to.
  for (const Contact& c : started_) events.emplace_back(MakeSide(*c.a, *c.objectA), MakeSide(*c.b, *c.objectB));
  started_.clear();
  for (const auto& [a, b] : events) {
    const Collider* ca = a.collider.Get();
    const Collider* cb = b.collider.Get();
    // An earlier event's callback may have destroyed or disabled a collider; the event is then
    // dropped for both sides.
    if (!ca || !cb || !ca->IsActiveAndEnabled() || !cb->IsActiveAndEnabled()) continue;
    Notify(a, b);
    Notify(b, a);
  }
}

// Removal keeps the remaining pairs in order. If the collider is touching again at the next
// Collect, that counts as a new enter.
void TriggerTracker::Forget(uint64_t colliderId) {
  previous_.erase(std::remove_if(previous_.begin(), previous_.end(),
                                 [colliderId](const Key& k) { return k.first == colliderId || k.second == colliderId; }),
                  previous_.end());
}

}  // namespace engine::physics
