/*
 * Registers a joint with its scene's PhysicsWorld while enabled and reports changed settings to it
 * through Changed, which does nothing while world_ is null.
 */
#include "engine/physics/Joint.h"

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Joint::Joint() = default;

Joint::~Joint() {
  if (world_) world_->RemoveJoint(*this);
}

void Joint::SetConnectedBody(Rigidbody* body) {
  connectedBody_ = Handle<Rigidbody>(body);
  // Kept apart from the handle, which also reads as null once a given body has gone; such a joint
  // must not turn into one to the world.
  toWorld_ = body == nullptr;
  Changed();
}

void Joint::SetAnchor(const glm::vec3& anchor) {
  anchor_ = anchor;
  Changed();
}

void Joint::SetAxis(const glm::vec3& axis) {
  axis_ = axis;
  Changed();
}

void Joint::Changed() {
  if (world_) world_->JointChanged(*this);
}

void Joint::OnEnable() {
  toWorld_ = !connectedBody_;
  if (Scene* scene = GetScene()) scene->System<PhysicsWorld>().AddJoint(*this);
}

void Joint::OnDisable() {
  if (world_) world_->RemoveJoint(*this);
}

}  // namespace engine
