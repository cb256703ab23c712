/*
 * Keeps a Bullet world in step with a scene's colliders, rigid bodies, joints and characters, and
 * runs the simulation. Component changes are mostly just noted in pending and dirty lists; Flush
 * later settles which body owns each collider, then rebuilds bodies, then joints, because each
 * stage depends on the one before. A step flushes, copies moved transforms into Bullet, simulates,
 * writes dynamic poses back and then hands out trigger events. Objects are owned by objects_,
 * while components hold raw pointers to them that are cleared whenever an object is removed.
 * Queries and character sweeps read the same Bullet state between steps.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/LayerFilter.h"
#include "engine/physics/PhysicsObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SceneQueries.h"

// Bullet's own global variable; declared inside the engine namespace it would name a different
// one.
extern btScalar gDbvtMargin;

namespace engine {
namespace {

using physics::BodyKind;
using physics::PhysicsObject;
using physics::ToBt;
using physics::ToGlm;

// Bullet's pools for contact manifolds and collision algorithms (beyond them it falls back to
// the heap). The crowd of physics-crowd-2000 peaks at about 110 manifolds; the rest is room
// for wrecks, rag-dolls and debris: 1.1 MB, where Bullet's defaults (4096 each) take 4.4 MB.
constexpr int kManifoldPool = 1024;
constexpr int kAlgorithmPool = 1024;
// How far Bullet's broadphase grows a moving object's box, so that small moves do not
// reinsert it into the tree. physics-crowd-2000 per zombie and step: 0.62 us at Bullet's 0.05,
// 0.35 at 0.2, 0.28 at 0.5, 0.26 at 1.0; larger boxes mean more pairs to filter.
constexpr btScalar kBroadphaseMargin = 0.5f;
// Rays are cut at this length.
constexpr float kMaxRayLength = 1e4f;

// Removes every match and keeps the order of the rest; a value not in the list changes nothing.
template <class T>
void EraseValue(std::vector<T*>& list, const T* value) {
  list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

// Ordering by instance id makes the build order independent of the order in which components were
// marked.
template <class T>
void SortByCreation(std::vector<T*>& list) {
  std::sort(list.begin(), list.end(), [](const T* a, const T* b) { return a->InstanceId() < b->InstanceId(); });
}

// Convex sweep of a character's capsule: solid colliders its layer collides with, except itself,
// and only surfaces it moves into.
struct CharacterSweep : btCollisionWorld::ConvexResultCallback {
  // Refers to the sweeping object and the filter without owning them, so it must not outlive the
  // call that makes it.
  const PhysicsObject& self;
  const physics::LayerFilter& filter;
  btVector3 direction;
  btVector3 normal{0, 0, 0};

  CharacterSweep(const PhysicsObject& s, const physics::LayerFilter& f, const btVector3& d)
      : self(s), filter(f), direction(d) {}

  // Replaces Bullet's default group and mask test. Other characters are not excluded, so they
  // block as well; an object of Bullet's own has no PhysicsObject and is skipped.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const PhysicsObject* other = PhysicsObject::Of(proxy);
    return other && other != &self && !other->IsTrigger() && other->HasParts() &&
           filter.LayersCollide(self.Layer(), other->Layer());
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    const btVector3 n = normalInWorldSpace
                            ? result.m_hitNormalLocal
                            : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    // Moving along (1, 0, 0), a wall with normal (-1, 0, 0) gives -1 and counts, while a floor
    // with normal (0, 1, 0) gives 0 and is ignored. Without this test a capsule resting on the
    // floor could be stopped by it.
    if (n.dot(direction) < 0 && result.m_hitFraction < m_closestHitFraction) {
      m_closestHitFraction = result.m_hitFraction;
      normal = n;
    }
    // The returned fraction limits the rest of the sweep; for a rejected surface it is unchanged,
    // so farther hits can still be found.
    return m_closestHitFraction;
  }
};

}  // namespace

PhysicsWorld::PhysicsWorld(Scene& scene) : SceneSystem(scene) {
  // Each part is handed to later ones by raw pointer (configuration to dispatcher, filter to pair
  // cache, all to the world), so the order of creation matters and they must live as long as the
  // world uses them.
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = kManifoldPool;
  info.m_defaultMaxCollisionAlgorithmPoolSize = kAlgorithmPool;
  configuration_ = std::make_unique<btDefaultCollisionConfiguration>(info);
  dispatcher_ = std::make_unique<btCollisionDispatcher>(configuration_.get());
  gDbvtMargin = kBroadphaseMargin;  // Bullet keeps it in a global; every world sets the same value
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  filter_ = std::make_unique<physics::LayerFilter>();
  broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
  world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                     configuration_.get());
  world_->setGravity(btVector3(0, -9.81f, 0));
  // Sleeping and static objects keep their boxes; objects we move get theirs updated.
  world_->setForceUpdateAllAabbs(false);
  // The new filter has just read the matrix, so noting its version spares the first Flush a
  // needless Refilter.
  layerVersion_ = PhysicsLayers::Version();
}

PhysicsWorld::~PhysicsWorld() {
  // Constraints go first, while the bodies they refer to still exist. Clearing the world_ pointers
  // makes a component's later removal call return early instead of reaching into a dead world.
  for (Joint* j : joints_) {
    DropConstraint(*j);
    j->world_ = nullptr;
  }
  for (Collider* c : colliders_) {
    c->world_ = nullptr;
    c->object_ = nullptr;
    c->attached_ = nullptr;
  }
  for (Rigidbody* rb : bodies_) {
    rb->world_ = nullptr;
    rb->main_ = rb->follower_ = nullptr;
    rb->colliders_.clear();
  }
  while (!objects_.empty()) {
    RemoveFromBullet(*objects_.back());
    objects_.pop_back();
  }
}

// From here on Flush does nothing, so components that leave one by one do not cause bodies to be
// rebuilt for a scene that is going away.
void PhysicsWorld::OnSceneUnload() { unloading_ = true; }

int PhysicsWorld::ContactManifoldCount() const { return dispatcher_->getNumManifolds(); }

glm::vec3 PhysicsWorld::Gravity() const { return ToGlm(world_->getGravity()); }

void PhysicsWorld::SetGravity(const glm::vec3& gravity) { world_->setGravity(ToBt(gravity)); }

// --- the step --------------------------------------------------------------------------------

void PhysicsWorld::OnPhysicsStep(float dt) {
  Flush();
  SyncObjects(true);
  // Zero substeps makes Bullet advance by exactly dt in one step, with no time carried over and no
  // interpolation.
  world_->stepSimulation(dt, 0, dt);
  PutStaticsToSleep();
  WriteBack();
  movesAsked_ = false;  // every built body's move is done; an unbuilt one asks again when built
  // Runs after WriteBack, so handlers see the transforms of this step. Contacts are collected
  // before any event is delivered because a handler may add or remove components and so change the
  // world.
  triggers_.Collect(*dispatcher_);
  triggers_.Deliver();
}

// Brings Bullet up to date with moved transforms without simulating; moved static objects get new
// boxes but are not woken, as no step follows that would put them back to sleep.
void PhysicsWorld::SyncTransforms() {
  Flush();
  SyncObjects(false);
}

// Each object's anchor and body are read only when a layer changed or a move was asked since
// the last look: in a crowd they are thousands of objects of their own, far apart in memory.
void PhysicsWorld::SyncObjects(bool stepping) {
  std::vector<PhysicsObject*> rescaled;
  // The counter covers layer changes of all objects, so the per-object comparison is skipped while
  // it stands still.
  const bool layersChanged = GameObject::LayerChanges() != seenLayerChanges_;
  seenLayerChanges_ = GameObject::LayerChanges();
  for (const auto& owned : objects_) {
    PhysicsObject& o = *owned;
    CheckParenting(o);
    if (layersChanged && o.Anchor().Layer() != o.Layer()) {
      // The proxy carries the layer's group and mask from insertion, so a new layer needs a fresh
      // insert, and RememberLayer must come in between because InsertIntoBullet reads the stored
      // layer.
      RemoveFromBullet(o);
      o.RememberLayer();
      InsertIntoBullet(o);
    }
    Rigidbody* rb = o.GetRigidbody();
    const bool moveAsked = movesAsked_ && rb && rb->move_.Asked();
    if (!moveAsked && !o.AnchorMoved()) continue;
    // Shapes have the scale baked in, so a rescaled object is rebuilt, not moved. It is only noted
    // here, as removing an object would disturb objects_ during the loop.
    if (o.AnchorRescaled()) {
      rescaled.push_back(&o);
      continue;
    }
    if (moveAsked) {
      if (!o.IsFollower()) ApplyMove(*rb);  // a follower moves with its body
      continue;
    }
    o.PlaceAt(o.AnchorPose());
    o.RememberAnchor();
    if (o.Kind() != BodyKind::Static) continue;
    // Bullet refreshes only the boxes of active objects, and statics sleep, so theirs is updated
    // by hand.
    world_->updateSingleAabb(&o.Object());
    if (stepping) {
      // Awake for this one step, the moved static has its pairs with sleeping bodies tested again;
      // Bullet skips pairs in which both sides are inactive.
      o.Object().forceActivationState(ACTIVE_TAG);
      wokenStatics_.push_back(&o);
    }
  }
  for (PhysicsObject* o : rescaled) {
    if (Rigidbody* rb = o->GetRigidbody()) {
      MarkDirty(*rb);
    } else {
      // An object without a rigid body holds exactly one part. Its collider is fetched first
      // because Detach destroys the object.
      Collider& c = *o->Parts()[0].collider;
      Detach(c);
      MarkPending(c);
    }
  }
  // Also picks up colliders that CheckParenting marked during the loop, so the step runs with
  // everything built.
  if (!pending_.empty() || !dirtyBodies_.empty()) Flush();
}

// Starts from the transform's current pose and replaces just what was asked: a move with only a
// position keeps the present rotation. Needs rb.main_ to be built.
void PhysicsWorld::ApplyMove(Rigidbody& rb) {
  btTransform pose = rb.main_->AnchorPose();
  if (rb.move_.position) pose.setOrigin(ToBt(rb.move_.to));
  if (rb.move_.rotation) pose.setRotation(ToBt(rb.move_.turn));
  for (PhysicsObject* o : {rb.main_, rb.follower_})
    if (o) o->PlaceAt(pose);
  if (!rb.isKinematic_) return;  // a dynamic body's transform follows after the step
  Transform& t = rb.transform();
  if (rb.move_.position) t.SetPosition(rb.move_.to);
  if (rb.move_.rotation) t.SetRotation(rb.move_.turn);
  // The transform was just written, so it is remembered for both objects; otherwise they would be
  // placed a second time as if moved. For a dynamic body move_ stays set, and WriteBack uses and
  // clears it.
  for (PhysicsObject* o : {rb.main_, rb.follower_})
    if (o) o->RememberAnchor();
  rb.move_ = {};
}

void PhysicsWorld::PutStaticsToSleep() {
  for (PhysicsObject* o : wokenStatics_) o->Object().forceActivationState(ISLAND_SLEEPING);
  wokenStatics_.clear();
}

void PhysicsWorld::WriteBack() {
  // Parents come before children. Writing a parent's transform carries its children along, and a
  // child's own write then puts it right; the other way round, the parent would displace a child
  // already written.
  for (PhysicsObject* o : dynamicOrder_) {
    Rigidbody& rb = *o->GetRigidbody();
    const bool moveAsked = rb.move_.Asked();
    rb.move_ = {};
    // A move that was asked is written even if the body has since fallen asleep, or its transform
    // would miss the new place.
    if (!moveAsked && !o->Body()->isActive()) continue;  // asleep: where it was
    o->WriteBack();
    // Follows the write-back, because RememberAnchor must read the transform just written.
    if (rb.follower_) {
      rb.follower_->PlaceAt(o->PhysicsPose());
      rb.follower_->RememberAnchor();
    }
  }
}

// Followers have no Bullet body and drop out; a body at depth 0 comes before one at depth 2, and
// equal depths keep the order of objects_.
void PhysicsWorld::SortDynamicOrder() {
  dynamicOrder_.clear();
  for (const auto& o : objects_)
    if (o->Body() && o->Kind() == BodyKind::Dynamic) dynamicOrder_.push_back(o.get());
  std::stable_sort(dynamicOrder_.begin(), dynamicOrder_.end(),
                   [](const PhysicsObject* a, const PhysicsObject* b) { return a->Depth() < b->Depth(); });
  orderDirty_ = false;
}

// --- keeping Bullet in step with the components ----------------------------------------------

void PhysicsWorld::AddCollider(Collider& c) {
  if (c.world_) return;
  c.world_ = this;
  // The slot is the collider's index in colliders_, which lets RemoveCollider work without a
  // search.
  c.slot_ = static_cast<int>(colliders_.size());
  colliders_.push_back(&c);
  MarkPending(c);
}

void PhysicsWorld::RemoveCollider(Collider& c) {
  if (c.world_ != this) return;
  // The last collider takes the freed place: removing slot 1 of 5 moves slot 4 to 1. When c is
  // itself the last, it is written onto itself and then popped.
  Collider* last = colliders_.back();
  colliders_[static_cast<size_t>(c.slot_)] = last;
  last->slot_ = c.slot_;
  colliders_.pop_back();
  if (c.pending_) EraseValue(pending_, &c);
  // Takes down any Bullet object that still has a part pointing at this collider before the
  // collider can go away.
  Detach(c);
  triggers_.Forget(c.InstanceId());
  c.world_ = nullptr;
  c.slot_ = -1;
  c.pending_ = false;
  c.chain_.clear();
}

void PhysicsWorld::ColliderChanged(Collider& c) {
  // A collider on a body is part of a shared shape, so the whole body is rebuilt; one on its own
  // loses its object now and gets a new one at the next Flush.
  if (Rigidbody* rb = c.attached_) {
    MarkDirty(*rb);
    return;
  }
  Detach(c);
  MarkPending(c);
}

void PhysicsWorld::MarkPending(Collider& c) {
  // The flag keeps a collider from entering the list twice, however often it changes before the
  // Flush.
  if (c.pending_) return;
  c.pending_ = true;
  pending_.push_back(&c);
}

// Walks up from the collider's object and records the transforms passed, leaving out its own. With
// a body on A and the collider on C under B under A, the chain is B, A; a body on C itself gives
// an empty chain; with no body it runs to the root. Bodies not registered with this world are
// passed over.
Rigidbody* PhysicsWorld::NearestRigidbody(const Collider& c, std::vector<const Transform*>& chain) const {
  chain.clear();
  for (const GameObject* o = &c.gameObject(); o; o = o->ParentObject()) {
    if (o != &c.gameObject()) chain.push_back(&o->transform());
    if (Rigidbody* rb = o->GetComponent<Rigidbody>(); rb && rb->world_ == this) return rb;
  }
  return nullptr;
}

bool PhysicsWorld::ChainIntact(const Collider& c) {
  const Transform* t = c.transform().Parent();
  for (const Transform* link : c.chain_) {
    // If the hierarchy has become shorter, t is null here and differs from the link, so Parent()
    // is not called on it.
    if (t != link) return false;
    t = t->Parent();
  }
  // Changes above the owning body do not matter. Without a body the chain must still end at a
  // root, since a new ancestor could bring one.
  return c.attached_ || t == nullptr;
}

void PhysicsWorld::CheckParenting(const PhysicsObject& o) {
  // Only marks the collider; the Flush that follows finds its new owner.
  if (!o.WatchesParenting()) return;
  for (const physics::ColliderPart& part : o.Parts())
    if (!part.collider->pending_ && !ChainIntact(*part.collider)) MarkPending(*part.collider);
}

// Finds the collider's owner and acts only on a difference. A collider with an unchanged owner and
// chain costs nothing more, which makes it cheap to mark colliders too freely.
void PhysicsWorld::Resolve(Collider& c) {
  std::vector<const Transform*> chain;
  const bool character = dynamic_cast<CharacterController*>(&c) != nullptr;
  // A character never becomes part of a rigid body, even below one.
  Rigidbody* owner = character ? nullptr : NearestRigidbody(c, chain);
  const bool built = owner ? c.attached_ == owner : !c.attached_ && c.object_;
  // Moved within its body's hierarchy: the body takes the collider's new place.
  if (built && owner && chain != c.chain_) MarkDirty(*owner);
  if (!built) {
    Detach(c);
    if (owner) {
      c.attached_ = owner;
      auto& list = owner->colliders_;
      // Kept sorted by instance id, so part order, and with it the child indices in contacts, does
      // not depend on when colliders were added.
      list.insert(std::upper_bound(list.begin(), list.end(), &c,
                                   [](const Collider* a, const Collider* b) { return a->InstanceId() < b->InstanceId(); }),
                  &c);
      MarkDirty(*owner);
    } else {
      c.object_ = AddObject(PhysicsObject::ForCollider(c));
    }
  }
  c.chain_ = std::move(chain);
}

void PhysicsWorld::Detach(Collider& c) {
  if (Rigidbody* rb = c.attached_) {
    EraseValue(rb->colliders_, &c);
    // The body goes at once, not at the next Flush, because its parts still hold a pointer to this
    // collider. The rest of the body comes back when the dirty list is handled.
    DestroyBody(*rb);
    MarkDirty(*rb);
  } else if (c.object_) {
    RemoveObject(c.object_);
  }
  c.attached_ = nullptr;
  c.object_ = nullptr;
}

void PhysicsWorld::AddRigidbody(Rigidbody& rb) {
  if (rb.world_) return;
  rb.world_ = this;
  bodies_.push_back(&rb);
  // Marked even if no collider follows, so a body without colliders is built too.
  MarkDirty(rb);
  // Colliders below it may now move with it.
  for (Collider* c : rb.gameObject().GetComponentsInChildren<Collider>())
    if (c->world_ == this) MarkPending(*c);
}

void PhysicsWorld::RemoveRigidbody(Rigidbody& rb) {
  if (rb.world_ != this) return;
  // Must run while colliders_ is still filled, as it clears their object pointers. The colliders
  // then go pending, to join a body higher up or become static.
  DestroyBody(rb);
  for (Collider* c : rb.colliders_) {
    c->attached_ = nullptr;
    c->object_ = nullptr;
    MarkPending(*c);
  }
  rb.colliders_.clear();
  EraseValue(bodies_, &rb);
  if (rb.dirty_) EraseValue(dirtyBodies_, &rb);
  rb.dirty_ = false;
  rb.world_ = nullptr;
  rb.move_ = {};
}

void PhysicsWorld::RigidbodyChanged(Rigidbody& rb) { MarkDirty(rb); }

void PhysicsWorld::MarkDirty(Rigidbody& rb) {
  if (rb.dirty_) return;
  rb.dirty_ = true;
  dirtyBodies_.push_back(&rb);
}

// Does nothing harmful on a body not yet built: all its steps test for null. The colliders stay
// attached and lose just their object pointer.
void PhysicsWorld::DestroyBody(Rigidbody& rb) {
  if (PhysicsObject* main = rb.main_) {
    if (const btRigidBody* body = main->Body()) {
      if (main->Kind() == BodyKind::Dynamic) {
        // The velocities carry over into the rebuilt body.
        rb.velocity_ = ToGlm(body->getLinearVelocity());
        rb.angularVelocity_ = ToGlm(body->getAngularVelocity());
      }
      // Constraints refer to the Bullet body, so they are dropped before it is destroyed.
      ReleaseJoints(body);
    }
    RemoveObject(main);
  }
  if (rb.follower_) RemoveObject(rb.follower_);
  rb.main_ = rb.follower_ = nullptr;
  for (Collider* c : rb.colliders_) c->object_ = nullptr;
}

// Expects DestroyBody to have run. Two solids and a trigger give a main object with two parts and
// a follower with one; three triggers alone give a main object holding them; no colliders give an
// empty main object.
void PhysicsWorld::BuildBody(Rigidbody& rb) {
  std::vector<Collider*> solids;
  std::vector<Collider*> triggers;
  for (Collider* c : rb.colliders_) (c->IsTrigger() ? triggers : solids).push_back(c);
  const bool onlyTriggers = solids.empty() && !triggers.empty();
  const std::vector<Collider*>& held = onlyTriggers ? triggers : solids;
  // The move may have been asked before the body was registered or built, so the flag that makes
  // SyncObjects look at moves is raised again.
  movesAsked_ = movesAsked_ || rb.move_.Asked();
  rb.main_ = AddObject(PhysicsObject::ForBody(rb, held, onlyTriggers));
  for (Collider* c : held) c->object_ = rb.main_;
  if (!solids.empty() && !triggers.empty()) {
    rb.follower_ = AddObject(PhysicsObject::ForFollower(rb, triggers));
    for (Collider* c : triggers) c->object_ = rb.follower_;
  }
  jointsDirty_ = true;
}

void PhysicsWorld::Flush() {
  if (unloading_) return;
  if (PhysicsLayers::Version() != layerVersion_) Refilter();
  if (!pending_.empty()) {
    // Moved out first so that marks made while the work runs go into a fresh list; the clear is
    // needed because a moved-from vector has no guaranteed content.
    std::vector<Collider*> list = std::move(pending_);
    pending_.clear();
    SortByCreation(list);
    for (Collider* c : list) c->pending_ = false;
    for (Collider* c : list) Resolve(*c);
  }
  // After the colliders, because Resolve and Detach add to this list; a body that gains five
  // colliders is still rebuilt once.
  if (!dirtyBodies_.empty()) {
    std::vector<Rigidbody*> list = std::move(dirtyBodies_);
    dirtyBodies_.clear();
    SortByCreation(list);
    for (Rigidbody* rb : list) {
      rb->dirty_ = false;
      DestroyBody(*rb);
      BuildBody(*rb);
    }
  }
  if (jointsDirty_) RebuildJoints();
  if (orderDirty_) SortDynamicOrder();
}

PhysicsObject* PhysicsWorld::AddObject(std::unique_ptr<PhysicsObject> object) {
  PhysicsObject* raw = object.get();
  InsertIntoBullet(*raw);
  // A new object already sits at its anchor; remembering that keeps the next sync from placing it
  // again.
  raw->RememberAnchor();
  objects_.push_back(std::move(object));
  orderDirty_ = true;
  return raw;
}

void PhysicsWorld::RemoveObject(PhysicsObject* object) {
  RemoveFromBullet(*object);
  // A static woken for the current step must leave this list too, or PutStaticsToSleep would touch
  // a destroyed object.
  EraseValue(wokenStatics_, object);
  auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == object; });
  // The last object fills the gap, so the order of objects_ is not stable. The object must be in
  // the list. dynamicOrder_ may still hold its pointer, hence the dirty mark.
  std::swap(*it, objects_.back());
  objects_.pop_back();
  orderDirty_ = true;
}

void PhysicsWorld::InsertIntoBullet(PhysicsObject& o) {
  // The layer filter decides every pair, starting from the layers the proxies carry.
  const int group = static_cast<int>(PhysicsLayers::LayerBit(o.Layer()));
  // Read from the filter's masks, so Refresh has to come before any insert that should follow a
  // changed matrix.
  const int mask = static_cast<int>(filter_->MaskOf(o.Layer()));
  if (btRigidBody* body = o.Body()) {
    world_->addRigidBody(body, group, mask);
  } else {
    world_->addCollisionObject(&o.Object(), group, mask);
    // Static objects sleep (no box updates, no narrowphase among themselves) until moved.
    if (o.Kind() == BodyKind::Static) o.Object().forceActivationState(ISLAND_SLEEPING);
  }
}

void PhysicsWorld::RemoveFromBullet(PhysicsObject& o) {
  if (btRigidBody* body = o.Body()) world_->removeRigidBody(body);
  else world_->removeCollisionObject(&o.Object());
}

// Taking each object out drops the pairs Bullet cached under the old matrix, and putting it back
// writes the new masks into its proxy. Several matrix changes between two flushes cost one pass.
void PhysicsWorld::Refilter() {
  filter_->Refresh();
  layerVersion_ = PhysicsLayers::Version();
  for (const auto& o : objects_) {
    RemoveFromBullet(*o);
    InsertIntoBullet(*o);
  }
}

// --- joints ----------------------------------------------------------------------------------

void PhysicsWorld::AddJoint(Joint& joint) {
  if (joint.world_) return;
  joint.world_ = this;
  joints_.push_back(&joint);
  jointsDirty_ = true;
}

void PhysicsWorld::RemoveJoint(Joint& joint) {
  if (joint.world_ != this) return;
  DropConstraint(joint);
  EraseValue(joints_, &joint);
  joint.world_ = nullptr;
}

void PhysicsWorld::JointChanged(Joint& joint) {
  // RebuildJoints keeps a constraint whose two bodies are unchanged, so a new anchor or axis takes
  // effect only because the old constraint is dropped here.
  DropConstraint(joint);
  jointsDirty_ = true;
}

void PhysicsWorld::DropConstraint(Joint& joint) {
  // Bullet's world holds a raw pointer to the constraint, so it is taken out before being freed.
  if (joint.constraint_) world_->removeConstraint(joint.constraint_.get());
  joint.constraint_.reset();
  joint.boundA_ = joint.boundB_ = nullptr;
}

// Besides avoiding constraints to a dead body, this keeps RebuildJoints from mistaking a new body
// at the same address for the old one.
void PhysicsWorld::ReleaseJoints(const btRigidBody* body) {
  for (Joint* j : joints_)
    if (j->constraint_ && (j->boundA_ == body || j->boundB_ == body)) DropConstraint(*j);
  jointsDirty_ = true;
}

// Null for a body that is missing, in another world, not yet built, or without a Bullet rigid
// body.
btRigidBody* PhysicsWorld::BodyOf(const Rigidbody* rb) const {
  return rb && rb->world_ == this && rb->main_ ? rb->main_->Body() : nullptr;
}

void PhysicsWorld::RebuildJoints() {
  jointsDirty_ = false;
  for (Joint* j : joints_) {
    btRigidBody* a = BodyOf(j->GetComponent<Rigidbody>());
    // A joint meant for the world gets Bullet's fixed body, while one whose connected body has
    // gone gets null and so holds nothing, instead of becoming a joint to the world.
    btRigidBody* b = j->toWorld_ ? &btTypedConstraint::getFixedBody() : BodyOf(j->ConnectedBody());
    if (j->constraint_ && j->boundA_ == a && j->boundB_ == b) continue;
    DropConstraint(*j);
    // The joint stays registered without a constraint and is tried again whenever a body is built.
    if (!a || !b || a == b) continue;
    const Transform& t = j->transform();
    // An axis of almost no length cannot be normalised, so X stands in for it.
    const glm::vec3 axis = glm::length(j->axis_) > 1e-6f ? glm::normalize(j->axis_) : glm::vec3(1, 0, 0);
    // One world frame at the anchor, X along the axis, is then expressed in both bodies. With
    // unrotated bodies at x = 0 and x = 2 and an anchor at x = 1, it lies at 1 in the first and -1
    // in the second, which fixes their present relative pose.
    const btTransform frame = ToBt(t.TransformPoint(j->anchor_), glm::rotation(glm::vec3(1, 0, 0), t.Rotation() * axis));
    j->constraint_ = j->MakeConstraint(*a, *b, a->getWorldTransform().inverse() * frame,
                                       b->getWorldTransform().inverse() * frame);
    world_->addConstraint(j->constraint_.get(), true);
    j->boundA_ = a;
    j->boundB_ = b;
  }
}

// --- character controllers -------------------------------------------------------------------

bool PhysicsWorld::SweepCharacter(const CharacterController& c, const glm::vec3& from, const glm::vec3& direction,
                                  float distance, float& hitDistance, glm::vec3& normal) {
  // Null until the controller has been built by a Flush; the sweep does not flush by itself and
  // then reports no hit.
  const PhysicsObject* self = c.object_;
  if (!self) return false;
  // The cast relies on ForCollider giving a character one part at its origin, so the shape is the
  // bare primitive and not a compound, which is not convex.
  const auto* shape = static_cast<const btConvexShape*>(self->Object().getCollisionShape());
  CharacterSweep sweep(*self, *filter_, ToBt(direction));
  const btTransform start(btQuaternion::getIdentity(), ToBt(from));
  const btTransform end(btQuaternion::getIdentity(), ToBt(from + direction * distance));
  world_->convexSweepTest(shape, start, end, sweep);
  if (!sweep.hasHit()) return false;
  // Bullet gives the hit as a fraction of the path: 0.25 of a sweep of 2 is 0.5, provided
  // direction has unit length. On a miss, hitDistance and normal are left as they were.
  hitDistance = sweep.m_closestHitFraction * distance;
  normal = glm::normalize(ToGlm(sweep.normal));
  return true;
}

void PhysicsWorld::PlaceCharacter(CharacterController& c) {
  PhysicsObject* o = c.object_;
  if (!o) return;
  o->PlaceAt(o->AnchorPose());
  o->RememberAnchor();
  // The box is renewed at once, so queries and other characters' sweeps find the character at its
  // new place before the next step.
  world_->updateSingleAabb(&o->Object());
}

// --- queries ---------------------------------------------------------------------------------

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, uint32_t layerMask,
                           RaycastHit& hit, QueryTriggers triggers) {
  const float length = glm::length(direction);
  // Written with a negation so that a NaN distance is refused too. An infinite one passes and is
  // cut to kMaxRayLength.
  if (length <= 0 || !(maxDistance > 0)) return false;
  // Builds what is waiting, but does not copy moved transforms into Bullet; SyncTransforms or a
  // step does that.
  Flush();
  return physics::SceneQueries(*broadphase_).Raycast(origin, direction / length, std::min(maxDistance, kMaxRayLength),
                                                    layerMask, triggers == QueryTriggers::Hit, hit);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                 float maxDistance, uint32_t layerMask, QueryTriggers triggers) {
  const float length = glm::length(direction);
  // The same limits as Raycast, with an empty list as the answer.
  if (length <= 0 || !(maxDistance > 0)) return {};
  Flush();
  return physics::SceneQueries(*broadphase_).RaycastAll(origin, direction / length,
                                                        std::min(maxDistance, kMaxRayLength), layerMask,
                                                        triggers == QueryTriggers::Hit);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, uint32_t layerMask,
                                                   QueryTriggers triggers) {
  // A radius of 0 is allowed; negative and NaN radii give an empty list.
  if (!(radius >= 0)) return {};
  Flush();
  return physics::SceneQueries(*broadphase_).OverlapSphere(center, radius, layerMask, triggers == QueryTriggers::Hit);
}

}  // namespace engine
