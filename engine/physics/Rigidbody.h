#pragma once
// A rigid body: its object and the colliders on it and below it (down to the next rigid body)
// move as one Bullet body. Dynamic bodies are moved by Bullet and their pose is written back to
// the object's transform after each physics step; kinematic ones follow their object. The
// colliders' places on the body are taken when it is built (when one of them is enabled,
// disabled, edited, re-parented or rescaled); moving a child that carries a collider relative to
// the body does not move that collider.
//
// The game may set a body's transform directly at any time (a driven car does, every frame):
// at the next step a dynamic body is teleported there keeping its velocity, a kinematic one
// moves there (pushing what is in the way). MovePosition / MoveRotation ask for the same at the
// next step; the transform takes the new pose in that step.
//
// Template fields: "mass", "useGravity", "isKinematic", "velocity" and "angularVelocity" (the
// starting ones; radians per second), "drag" and "angularDrag" (each fixed step a speed
// shrinks by 1 / (1 + drag * dt)), "automaticCenterOfMass" (the volume-weighted centre of the
// colliders) or "centerOfMass" (local space), "constraints" (freeze bits, below).
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

class btRigidBody;

namespace engine {

class Collider;
class PhysicsWorld;
namespace physics {
class PhysicsObject;
}

enum class ForceMode {
  Force,           // newtons, over the next physics step
  Acceleration,    // m/s², over the next physics step, whatever the mass
  Impulse,         // newton-seconds, at once
  VelocityChange,  // m/s, at once, whatever the mass
};

// Axes (world axes) along which a dynamic body may not move, or about which it may not turn.
enum RigidbodyConstraints : uint32_t {
  kFreezeNone = 0,
  kFreezePositionX = 1u << 0,
  kFreezePositionY = 1u << 1,
  kFreezePositionZ = 1u << 2,
  kFreezeRotationX = 1u << 3,
  kFreezeRotationY = 1u << 4,
  kFreezeRotationZ = 1u << 5,
  kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
  kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
  kFreezeAll = kFreezePosition | kFreezeRotation,
};

class Rigidbody : public Component {
 public:
  static void DeclareFields(Fields<Rigidbody>& f);
  ~Rigidbody() override;

  float Mass() const { return mass_; }
  void SetMass(float mass);
  bool UseGravity() const { return useGravity_; }
  void SetUseGravity(bool use);
  bool IsKinematic() const { return isKinematic_; }
  void SetKinematic(bool kinematic);
  float Drag() const { return drag_; }
  void SetDrag(float drag);
  float AngularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  uint32_t Constraints() const { return constraints_; }
  void SetConstraints(uint32_t constraints);
  bool AutomaticCenterOfMass() const { return automaticCenterOfMass_; }
  // Local space; setting it turns the automatic centre off.
  const glm::vec3& CenterOfMass() const { return centerOfMass_; }
  void SetCenterOfMass(const glm::vec3& local);
  void ResetCenterOfMass();

  // World space, radians per second for the angular velocity. A kinematic body moves only as
  // its transform or MovePosition says: its velocities are only kept (for when it turns
  // dynamic).
  glm::vec3 Velocity() const;
  void SetVelocity(const glm::vec3& velocity);
  glm::vec3 AngularVelocity() const;
  void SetAngularVelocity(const glm::vec3& velocity);
  // The body's pose as physics has it (the last step's, or its object's before it is built).
  glm::vec3 Position() const;
  glm::quat Rotation() const;
  glm::vec3 WorldCenterOfMass() const;
  // The point of the body's colliders closest to `point` (the point itself when inside).
  glm::vec3 ClosestPoint(const glm::vec3& point);

  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const glm::vec3& force, const glm::vec3& position, ForceMode mode = ForceMode::Force);
  // A push away from `position`, acting at the body's closest point to it: `force` there,
  // falling off linearly to nothing at `radius` (nothing beyond). The push points from the
  // explosion (moved down by `upwardsModifier`, to lift bodies) to that point; when the two
  // coincide (the explosion inside the body, no modifier) there is no direction and nothing
  // is pushed.
  void AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);

  void MovePosition(const glm::vec3& position);
  void MoveRotation(const glm::quat& rotation);

  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  struct PendingMove {
    bool position = false;
    bool rotation = false;
    glm::vec3 to{0.0f};
    glm::quat turn{1, 0, 0, 0};
    bool Asked() const { return position || rotation; }
  };

  btRigidBody* Bullet() const;
  // A force or impulse by `mode`, at world point `at` (null: the centre of mass).
  void Push(const glm::vec3& force, const glm::vec3* at, ForceMode mode);
  // The Bullet body, building pending changes first; null when there is none.
  btRigidBody* LiveBody();
  void SettingsChanged();

  float mass_ = 1;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  glm::vec3 velocity_{0.0f};
  glm::vec3 angularVelocity_{0.0f};
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool automaticCenterOfMass_ = true;
  glm::vec3 centerOfMass_{0.0f};
  uint32_t constraints_ = kFreezeNone;

  // Kept by the physics world while the body is registered.
  PhysicsWorld* world_ = nullptr;
  physics::PhysicsObject* main_ = nullptr;
  physics::PhysicsObject* follower_ = nullptr;
  std::vector<Collider*> colliders_;  // in creation order
  bool dirty_ = false;
  PendingMove move_;
};

}  // namespace engine
