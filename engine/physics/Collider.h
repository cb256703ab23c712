#pragma once
// Base of the colliders (box, sphere, capsule, character controller). A collider registers with
// its scene's PhysicsWorld while it is enabled on an active object, so enabling, disabling,
// activating, deactivating and destroying keep Bullet in step. A collider moves with the
// nearest rigid body above it (on its own object or an ancestor); with none it is static.
//
// Template fields: "center" (in the object's local space, scaled with it) and "isTrigger".
// A trigger never pushes anything; it reports contacts through Component::OnTriggerEnter.
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/physics/Primitive.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
namespace physics {
class PhysicsObject;
}

class Collider : public Component {
 public:
  ~Collider() override;

  const glm::vec3& Center() const { return center_; }
  void SetCenter(const glm::vec3& center);
  bool IsTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);

  // The rigid body this collider moves with, or null for a static collider (and for a collider
  // that is not enabled).
  Rigidbody* AttachedRigidbody();

  // Where the shape sits in the world: its centre and its rotation.
  virtual glm::vec3 WorldCenter() const;
  virtual glm::quat WorldRotation() const;
  // The exact shape around its centre, for the object's absolute world scale `scale`.
  virtual physics::Primitive MakePrimitive(const glm::vec3& scale) const = 0;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  template <class T>
  static void DeclareColliderFields(Fields<T>& f) {
    f.template Add<glm::vec3>("center", &T::center_);
    f.template Add<bool>("isTrigger", &T::isTrigger_);
  }
  // Setters of the shape's fields call this so that Bullet picks the change up.
  void ShapeChanged();

  glm::vec3 center_{0.0f};
  bool isTrigger_ = false;

 private:
  friend class PhysicsWorld;
  // Kept by the physics world while the collider is registered.
  PhysicsWorld* world_ = nullptr;
  int slot_ = -1;
  bool pending_ = false;
  Rigidbody* attached_ = nullptr;
  physics::PhysicsObject* object_ = nullptr;
  // The transforms from this object's parent up to the owning rigid body's (or to the root for
  // a static collider), to notice re-parenting.
  std::vector<const Transform*> chain_;
};

}  // namespace engine
