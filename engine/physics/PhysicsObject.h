#pragma once
// One Bullet collision object and the colliders whose shapes it holds. The physics world makes
// these from the components:
//   - a static collider (no rigid body above it): one static object;
//   - a character controller: one kinematic capsule that stays upright;
//   - a rigid body: one Bullet rigid body holding its solid colliders (or, when it has only
//     triggers, its triggers; a kinematic one then is a plain collision object), plus, when it
//     has both, a "follower" object holding the triggers, which follows the body's pose and
//     never pushes anything.
// One collider gives a plain shape, several a compound; the part order is the compound's
// child order, so a contact's child index names its collider.
#include <memory>
#include <vector>

#include <LinearMath/btTransform.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/SlabPool.h"
#include "engine/physics/Primitive.h"

class btBroadphaseProxy;
class btCollisionObject;
class btCollisionShape;
class btRigidBody;

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine

namespace engine::physics {

enum class BodyKind : uint8_t { Static, Kinematic, Dynamic, Character };

struct ColliderPart {
  Collider* collider;
  Primitive primitive;
  btTransform local;  // the collider's frame in the object's frame
};

class PhysicsObject : public SlabPooled {
 public:
  // A static collider or a character controller.
  static std::unique_ptr<PhysicsObject> ForCollider(Collider& collider);
  // The rigid body itself, holding `colliders` (all solid, or all triggers when `triggers`).
  static std::unique_ptr<PhysicsObject> ForBody(Rigidbody& rigidbody, const std::vector<Collider*>& colliders,
                                                bool triggers);
  // The triggers of a rigid body that also has solid colliders.
  static std::unique_ptr<PhysicsObject> ForFollower(Rigidbody& rigidbody, const std::vector<Collider*>& triggers);

  ~PhysicsObject();
  PhysicsObject(const PhysicsObject&) = delete;

  // The object behind a Bullet collision object or broadphase proxy (null for Bullet's own).
  static const PhysicsObject* Of(const btCollisionObject* object);
  static const PhysicsObject* Of(const btBroadphaseProxy* proxy);

  BodyKind Kind() const { return kind_; }
  bool IsTrigger() const { return trigger_; }
  bool IsDynamicSolid() const { return kind_ == BodyKind::Dynamic && !trigger_; }
  bool IsFollower() const { return follower_; }
  bool HasParts() const { return !parts_.empty(); }
  int Layer() const { return layer_; }
  // Objects of one rigid body share it; they never touch each other.
  uint64_t OwnerId() const { return ownerId_; }
  GameObject& Anchor() const { return *anchor_; }
  Rigidbody* GetRigidbody() const { return rigidbody_; }
  const std::vector<ColliderPart>& Parts() const { return parts_; }
  // The collider of a contact or ray result, from the child index Bullet reports.
  Collider* PartCollider(int childIndex) const;
  btCollisionObject& Object() const { return *object_; }
  // Bullet's rigid body, for a rigid body's own object (but not for a kinematic body holding
  // only triggers, which is a plain collision object); null otherwise.
  btRigidBody* Body() const;
  // Depth of the anchor in the hierarchy (roots are 0).
  int Depth() const { return depth_; }
  // False when re-parenting cannot change which body the parts belong to.
  bool WatchesParenting() const { return kind_ != BodyKind::Character && !fixedParts_; }
  // World frame of a part, as Bullet has it now.
  btTransform PartWorld(const ColliderPart& part) const;

  // The anchor's pose from its transform (upright for a character).
  btTransform AnchorPose() const;
  // The anchor's pose from where Bullet has the object.
  btTransform PhysicsPose() const;
  bool AnchorMoved() const;
  bool AnchorRescaled() const;
  void RememberAnchor();
  void RememberLayer();
  // Puts the object at the given anchor pose: a teleport for a dynamic body, a motion for
  // kinematic ones (Bullet derives their velocity from it).
  void PlaceAt(const btTransform& anchorPose);
  // Writes a dynamic body's pose back to its anchor's transform.
  void WriteBack();

 private:
  PhysicsObject(BodyKind kind, bool trigger, GameObject& anchor, Rigidbody* rigidbody, uint64_t ownerId);
  // Parts from the colliders' current world frames, relative to the anchor.
  void CollectParts(const std::vector<Collider*>& colliders, const btTransform& anchorPose);
  // The object's frame is its only collider's frame.
  void SitOnPart();
  // The object's frame is `frame` (in the anchor frame), the parts placed around it.
  void ArrangeParts(const btTransform& frame);
  void SetOffset(const btTransform& offset);
  btTransform ObjectPose(const btTransform& anchorPose) const;
  btCollisionShape* BuildShape();
  void MakeCollisionObject(int flags);
  void MakeRigidBody(Rigidbody& rigidbody);

  // What every step reads comes first, so that it shares cache lines.
  BodyKind kind_;
  bool trigger_;
  bool follower_ = false;
  bool plainOffset_ = true;  // the object sits on the anchor: no transform products
  bool turns_ = true;        // false for a dynamic body with every rotation frozen
  bool fixedParts_ = false;  // a rigid body's colliders all on its own object: no re-parenting to watch
  int layer_ = 0;
  int depth_ = 0;
  GameObject* anchor_;
  Transform* anchorTransform_;  // the anchor's, read every step without the object itself
  Rigidbody* rigidbody_;
  std::unique_ptr<btCollisionObject> object_;
  std::vector<ColliderPart> parts_;
  // The anchor's pose when Bullet was last put in step with it: for a root (the common case,
  // and cheaper) its local pose, otherwise its world matrix.
  glm::vec3 syncedPosition_{0.0f};
  glm::quat syncedRotation_{0, 0, 0, 0};
  glm::vec3 syncedScale_{0.0f};
  glm::vec3 builtScale_{1.0f};
  uint64_t ownerId_;
  glm::mat4 syncedMatrix_{0.0f};
  btTransform offset_ = btTransform::getIdentity();  // object frame in the anchor frame
  btTransform offsetInverse_ = btTransform::getIdentity();
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
};

}  // namespace engine::physics
