/*
 * Turns engine colliders and rigid bodies into single Bullet collision objects and carries poses
 * between them and the transforms. Each factory gathers its colliders as parts relative to the
 * anchor, chooses the object's own frame (the offset), and only then builds shape and Bullet
 * object, since both are made from the arranged parts. After that, an anchor pose goes through the
 * offset on its way into Bullet and through its inverse on the way back. The pose last agreed on
 * is remembered, so a transform changed from outside can be told from one that was written here.
 */
#include "engine/physics/PhysicsObject.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics {
namespace {

// Bullet scales a velocity by (1 - damping)^dt each step; our drag shrinks it by 1 / (1 + drag·dt)
// per fixed step. This is the damping that gives the same factor at the fixed step.
float DampingForDrag(float drag) {
  // Solves (1 - damping)^dt = 1 / (1 + drag·dt) for damping. At a step of 0.02 s, a drag of 1
  // gives 1 - 1.02^-50, about 0.63; zero or negative drag gives 0.
  const float dt = Time::kFixedStep;
  return 1.0f - std::pow(1.0f + std::max(0.0f, drag) * dt, -1.0f / dt);
}

// Three consecutive bits from firstBit freeze x, y and z; a frozen axis gets factor 0, a free one
// 1. With firstBit 1, constraints of binary 101 give (0, 1, 0).
btVector3 FreeAxes(uint32_t constraints, uint32_t firstBit) {
  return {constraints & firstBit ? 0.0f : 1.0f, constraints & (firstBit << 1) ? 0.0f : 1.0f,
          constraints & (firstBit << 2) ? 0.0f : 1.0f};
}

// Counts the ancestors: a grandchild of a root gives 2.
int DepthOf(const GameObject& object) {
  int depth = 0;
  for (const GameObject* o = object.ParentObject(); o; o = o->ParentObject()) ++depth;
  return depth;
}

}  // namespace

// Layer, depth and scale are copies taken at construction. The layer is renewed by RememberLayer;
// the scale is baked into the shapes, so a different one calls for a new object.
PhysicsObject::PhysicsObject(BodyKind kind, bool trigger, GameObject& anchor, Rigidbody* rigidbody, uint64_t ownerId)
    : kind_(kind),
      trigger_(trigger),
      anchor_(&anchor),
      anchorTransform_(&anchor.transform()),
      rigidbody_(rigidbody),
      ownerId_(ownerId) {
  layer_ = anchor.Layer();
  depth_ = DepthOf(anchor);
  builtScale_ = anchor.transform().LossyScale();
}

PhysicsObject::~PhysicsObject() = default;

// Relies on the user pointer that MakeCollisionObject and MakeRigidBody set to the PhysicsObject
// itself.
const PhysicsObject* PhysicsObject::Of(const btCollisionObject* object) {
  return static_cast<const PhysicsObject*>(object->getUserPointer());
}

const PhysicsObject* PhysicsObject::Of(const btBroadphaseProxy* proxy) {
  return Of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

std::unique_ptr<PhysicsObject> PhysicsObject::ForCollider(Collider& collider) {
  // A character is solid even when its collider is marked as a trigger. With no rigid body to
  // share, the owner id is the collider's own.
  const bool character = dynamic_cast<CharacterController*>(&collider) != nullptr;
  const BodyKind kind = character ? BodyKind::Character : BodyKind::Static;
  std::unique_ptr<PhysicsObject> o(
      new PhysicsObject(kind, collider.IsTrigger() && !character, collider.gameObject(), nullptr, collider.InstanceId()));
  o->CollectParts({&collider}, o->AnchorPose());
  o->SitOnPart();
  int flags = character ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (o->trigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  o->MakeCollisionObject(flags);
  // Bullet skips a pair when both objects are inactive, so a character that fell asleep would no
  // longer be tested against sleeping bodies.
  if (character) o->object_->setActivationState(DISABLE_DEACTIVATION);
  return o;
}

std::unique_ptr<PhysicsObject> PhysicsObject::ForBody(Rigidbody& rigidbody, const std::vector<Collider*>& colliders,
                                                      bool triggers) {
  // The object's frame doubles as Bullet's centre of mass, so choosing the offset here decides
  // what the body turns about.
  const BodyKind kind = rigidbody.IsKinematic() ? BodyKind::Kinematic : BodyKind::Dynamic;
  std::unique_ptr<PhysicsObject> o(
      new PhysicsObject(kind, triggers, rigidbody.gameObject(), &rigidbody, rigidbody.InstanceId()));
  const btTransform anchorPose = o->AnchorPose();
  o->CollectParts(colliders, anchorPose);
  // With one collider the frame can be the collider's own, which puts the centre of mass at its
  // centre and avoids a compound shape.
  if (o->parts_.size() == 1 && rigidbody.AutomaticCenterOfMass()) {
    o->SitOnPart();
  } else {
    btVector3 centre(0, 0, 0);
    if (!rigidbody.AutomaticCenterOfMass()) {
      // The centre is given in the body's local space. It goes through world space to pick up the
      // transform's scale, then back into the anchor's frame, which has none.
      centre = anchorPose.inverse() * ToBt(rigidbody.transform().TransformPoint(rigidbody.CenterOfMass()));
    } else if (!o->parts_.empty()) {
      // Volume-weighted centre of the parts (their plain mean if all are flat).
      float total = 0;
      // Two parts of volume 1 and 3 at x = 0 and x = 4 put the centre at x = 3; if both volumes
      // are 0 each weighs 1/2, giving x = 2.
      for (const ColliderPart& p : o->parts_) total += p.primitive.Volume();
      for (const ColliderPart& p : o->parts_)
        centre += p.local.getOrigin() * (total > 0 ? p.primitive.Volume() / total : 1.0f / o->parts_.size());
    }
    // Only the origin shifts; the axes stay those of the anchor. A body without colliders and with
    // automatic centre keeps a zero shift.
    o->ArrangeParts(btTransform(btQuaternion::getIdentity(), centre));
  }
  if (kind == BodyKind::Kinematic && triggers) {
    // Nothing can push or be pushed by it, and nothing needs its velocity: a plain collision
    // object is cheaper for Bullet than a kinematic rigid body.
    o->MakeCollisionObject(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    o->object_->setActivationState(DISABLE_DEACTIVATION);
  } else {
    o->MakeRigidBody(rigidbody);
  }
  return o;
}

std::unique_ptr<PhysicsObject> PhysicsObject::ForFollower(Rigidbody& rigidbody, const std::vector<Collider*>& triggers) {
  // The kind is the rigid body's, although Bullet always gets a kinematic object; PlaceAt
  // therefore has to test follower_ as well. Sharing the body's id as owner keeps the triggers
  // from touching their own solids.
  const BodyKind kind = rigidbody.IsKinematic() ? BodyKind::Kinematic : BodyKind::Dynamic;
  std::unique_ptr<PhysicsObject> o(new PhysicsObject(kind, true, rigidbody.gameObject(), &rigidbody, rigidbody.InstanceId()));
  o->follower_ = true;
  o->CollectParts(triggers, o->AnchorPose());
  if (o->parts_.size() == 1) o->SitOnPart();
  else o->ArrangeParts(btTransform::getIdentity());
  o->MakeCollisionObject(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  o->object_->setActivationState(DISABLE_DEACTIVATION);
  return o;
}

// Poses hold no scale, so the scale goes into the primitive instead, by absolute value so that a
// mirrored object still gets positive sizes.
void PhysicsObject::CollectParts(const std::vector<Collider*>& colliders, const btTransform& anchorPose) {
  const btTransform toAnchor = anchorPose.inverse();
  // Stays true only if there is a rigid body and every collider sits on its object. A collider
  // without a body must stay watched, since a new parent may bring one.
  fixedParts_ = rigidbody_ != nullptr;
  for (Collider* c : colliders) {
    const bool onAnchor = &c->gameObject() == anchor_;
    // A collider centred on the anchor's own object sits exactly on it, whatever the rounding.
    const btTransform local = onAnchor && c->Center() == glm::vec3(0.0f)
                                  ? btTransform::getIdentity()
                                  : toAnchor * ToBt(c->WorldCenter(), c->WorldRotation());
    parts_.push_back({c, c->MakePrimitive(glm::abs(c->transform().LossyScale())), local});
    fixedParts_ = fixedParts_ && onAnchor;
  }
}

void PhysicsObject::SitOnPart() {
  // The offset has to be taken before the part's local frame is reset to identity.
  SetOffset(parts_[0].local);
  parts_[0].local.setIdentity();
}

void PhysicsObject::ArrangeParts(const btTransform& frame) {
  SetOffset(frame);
  const btTransform fromFrame = frame.inverse();
  // Re-expresses each part from the anchor's frame in the new one, so its world place stays the
  // same: a part at x = 4 under a frame at x = 3 ends at x = 1.
  for (ColliderPart& p : parts_) p.local = fromFrame * p.local;
}

void PhysicsObject::SetOffset(const btTransform& offset) {
  offset_ = offset;
  offsetInverse_ = offset.inverse();
  // An exact comparison, which is why CollectParts hands out a true identity for a centred
  // collider instead of a computed, slightly rounded one.
  plainOffset_ = offset == btTransform::getIdentity();
}

btTransform PhysicsObject::ObjectPose(const btTransform& anchorPose) const {
  return plainOffset_ ? anchorPose : anchorPose * offset_;
}

// A lone part away from the object's origin still needs a compound, as happens with one collider
// and an explicit centre of mass.
btCollisionShape* PhysicsObject::BuildShape() {
  if (parts_.empty()) {
    shapes_.push_back(std::make_unique<btEmptyShape>());
  } else if (parts_.size() == 1 && parts_[0].local == btTransform::getIdentity()) {
    shapes_.push_back(parts_[0].primitive.MakeShape());
  } else {
    // More than 8 children turn on the compound's own bounding-box tree. A compound does not own
    // its children, so shapes_ keeps them alive, with the compound pushed last because back() is
    // what gets returned.
    auto compound = std::make_unique<btCompoundShape>(parts_.size() > 8, static_cast<int>(parts_.size()));
    for (const ColliderPart& p : parts_) {
      shapes_.push_back(p.primitive.MakeShape());
      compound->addChildShape(p.local, shapes_.back().get());
    }
    shapes_.push_back(std::move(compound));
  }
  return shapes_.back().get();
}

void PhysicsObject::MakeCollisionObject(int flags) {
  object_ = std::make_unique<btCollisionObject>();
  object_->setCollisionShape(BuildShape());
  object_->setCollisionFlags(flags);
  // Bullet keeps this raw address, so the PhysicsObject must stay at one place in memory while the
  // object exists.
  object_->setUserPointer(this);
  const btTransform pose = ObjectPose(AnchorPose());
  object_->setWorldTransform(pose);
  object_->setInterpolationWorldTransform(pose);
}

void PhysicsObject::MakeRigidBody(Rigidbody& rb) {
  btCollisionShape* shape = BuildShape();
  const bool dynamic = kind_ == BodyKind::Dynamic;
  // Bullet reads a mass of 0 as immovable, so a dynamic body gets at least 0.001 and a kinematic
  // one exactly 0.
  const float mass = dynamic ? std::max(rb.Mass(), 1e-3f) : 0.0f;
  btVector3 inertia(0, 0, 0);
  if (dynamic) {
    if (parts_.empty()) inertia.setValue(mass / 6, mass / 6, mass / 6);  // a unit cube's
    else shape->calculateLocalInertia(mass, inertia);
  }
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
  info.m_startWorldTransform = ObjectPose(AnchorPose());
  info.m_linearDamping = DampingForDrag(rb.Drag());
  info.m_angularDamping = DampingForDrag(rb.AngularDrag());
  auto body = std::make_unique<btRigidBody>(info);
  int flags = body->getCollisionFlags();
  if (!dynamic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  if (trigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  body->setCollisionFlags(flags);
  body->setUserPointer(this);
  if (!dynamic) {
    body->setActivationState(DISABLE_DEACTIVATION);
  } else {
    // Frozen axes are enforced through the factors: impulses and forces along an axis with factor
    // 0 have no effect.
    body->setLinearFactor(FreeAxes(rb.Constraints(), kFreezePositionX));
    body->setAngularFactor(FreeAxes(rb.Constraints(), kFreezeRotationX));
    turns_ = !body->getAngularFactor().isZero();
    // A body that cannot turn needs no gyroscopic term.
    if (!turns_) body->setFlags(body->getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
    // The stored speeds start the new body, cut to the free axes; without the product, a body
    // rebuilt with a newly frozen axis would keep drifting along it.
    body->setLinearVelocity(ToBt(rb.Velocity()) * body->getLinearFactor());
    body->setAngularVelocity(ToBt(rb.AngularVelocity()) * body->getAngularFactor());
  }
  if (!rb.UseGravity()) {
    // The flag must be set before the body joins the world, because addRigidBody otherwise gives
    // it the world's gravity.
    body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body->setGravity(btVector3(0, 0, 0));
  }
  object_ = std::move(body);
}

// Bullet reports -1 for a shape that is no compound, so an index out of range means the first
// part. Null only when there are no parts.
Collider* PhysicsObject::PartCollider(int childIndex) const {
  if (parts_.empty()) return nullptr;
  if (childIndex < 0 || static_cast<size_t>(childIndex) >= parts_.size()) return parts_[0].collider;
  return parts_[static_cast<size_t>(childIndex)].collider;
}

// upcast looks at Bullet's internal type, so a plain collision object, such as a follower, gives
// null.
btRigidBody* PhysicsObject::Body() const { return btRigidBody::upcast(object_.get()); }

btTransform PhysicsObject::PartWorld(const ColliderPart& part) const { return object_->getWorldTransform() * part.local; }

// Roots are read from their local pose, which needs no world matrix.
btTransform PhysicsObject::AnchorPose() const {
  const Transform& t = *anchorTransform_;
  // Ignoring the transform's rotation is what keeps a character's capsule upright when its object
  // turns or tilts.
  const glm::quat rotation = kind_ == BodyKind::Character ? glm::quat(1, 0, 0, 0) : t.Rotation();
  return ToBt(t.Parent() ? t.Position() : t.LocalPosition(), rotation);
}

// Compares exactly the values RememberAnchor stored, so any change counts, however small. The
// stored matrix, rotation and scale start as zeros, so an object whose anchor was not yet
// remembered shows as moved.
bool PhysicsObject::AnchorMoved() const {
  const Transform& t = *anchorTransform_;
  if (t.Parent()) return t.LocalToWorld() != syncedMatrix_;
  return t.LocalPosition() != syncedPosition_ || t.LocalRotation() != syncedRotation_ ||
         t.LocalScale() != syncedScale_;
}

bool PhysicsObject::AnchorRescaled() const { return anchorTransform_->LossyScale() != builtScale_; }

void PhysicsObject::RememberAnchor() {
  const Transform& t = *anchorTransform_;
  if (t.Parent()) {
    syncedMatrix_ = t.LocalToWorld();
  } else {
    syncedPosition_ = t.LocalPosition();
    syncedRotation_ = t.LocalRotation();
    syncedScale_ = t.LocalScale();
  }
}

// Changes the copy alone; Bullet's proxy keeps the old layer until the object is removed and
// inserted again.
void PhysicsObject::RememberLayer() { layer_ = anchor_->Layer(); }

void PhysicsObject::PlaceAt(const btTransform& anchorPose) {
  const btTransform pose = ObjectPose(anchorPose);
  object_->setWorldTransform(pose);
  // Moving the interpolation pose too keeps a dynamic body's jump from looking like motion, and
  // activate wakes it at its new place. For kinematic bodies the old interpolation pose stays
  // behind on purpose: Bullet takes the velocity from the difference. The dynamic body's own
  // velocity is left alone.
  if (kind_ == BodyKind::Dynamic && !follower_) {
    object_->setInterpolationWorldTransform(pose);
    object_->activate(true);
  }
}

// Undoes ObjectPose: the object's pose is anchor times offset, so multiplying by the inverse
// offset on the right gives the anchor back.
btTransform PhysicsObject::PhysicsPose() const {
  return plainOffset_ ? object_->getWorldTransform() : object_->getWorldTransform() * offsetInverse_;
}

void PhysicsObject::WriteBack() {
  const btTransform anchor = PhysicsPose();
  Transform& t = *anchorTransform_;
  // A body that cannot turn keeps the rotation its transform gave it.
  if (turns_) t.SetPositionAndRotation(ToGlm(anchor.getOrigin()), ToGlm(anchor.getRotation()));
  else t.SetPosition(ToGlm(anchor.getOrigin()));
  // Must follow the write, or the next AnchorMoved would take the simulation's own result for a
  // move made by the game.
  RememberAnchor();
}

}  // namespace engine::physics
