#pragma once
// Base of the joints that tie this object's rigid body to another ("connectedBody"), or to the
// world when there is none. The joint sits at "anchor" (local space of this object) with its
// main axis along "axis" (local space); both bodies are held in the relative pose they have
// when the joint is made (when it is enabled, or when either body is rebuilt). The two bodies
// of a joint do not collide with each other. A kinematic body holding only triggers cannot be
// jointed (Bullet keeps no rigid body for it).
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/Rigidbody.h"

class btRigidBody;
class btTransform;
class btTypedConstraint;

namespace engine {

class PhysicsWorld;

class Joint : public Component {
 public:
  Joint();
  ~Joint() override;

  // Null: the joint holds this body to the world. A joint whose connected body has gone
  // (destroyed or inactive) holds nothing.
  Rigidbody* ConnectedBody() const { return connectedBody_.Get(); }
  void SetConnectedBody(Rigidbody* body);
  const glm::vec3& Anchor() const { return anchor_; }
  void SetAnchor(const glm::vec3& anchor);
  const glm::vec3& Axis() const { return axis_; }
  void SetAxis(const glm::vec3& axis);
  // True while Bullet holds the constraint (both bodies exist).
  bool IsConnected() const { return constraint_ != nullptr; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  template <class T>
  static void DeclareJointFields(Fields<T>& f) {
    f.template Add<Handle<Rigidbody>>("connectedBody", &T::connectedBody_);
    f.template Add<glm::vec3>("anchor", &T::anchor_);
    f.template Add<glm::vec3>("axis", &T::axis_);
  }
  // Setters of the joint's fields call this; the joint is made again before the next step.
  void Changed();
  // The constraint between `a` and `b` (Bullet's fixed body for the world), the joint frame given
  // in each body's frame. `axis` maps onto the frame's X axis.
  virtual std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                            const btTransform& frameB) const = 0;
  btTypedConstraint* Constraint() const { return constraint_.get(); }

  Handle<Rigidbody> connectedBody_;
  glm::vec3 anchor_{0.0f};
  glm::vec3 axis_{1, 0, 0};

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;
  bool toWorld_ = true;  // no connected body was given
  std::unique_ptr<btTypedConstraint> constraint_;
  const btRigidBody* boundA_ = nullptr;
  const btRigidBody* boundB_ = nullptr;
};

}  // namespace engine
