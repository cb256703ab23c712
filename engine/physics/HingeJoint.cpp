/*
 * Wraps Bullet's hinge constraint, with angles in degrees outside and radians inside. Limits are
 * applied only when MakeConstraint runs, so SetLimits calls Changed to have the joint made again.
 */
#include "engine/physics/HingeJoint.h"

#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>

namespace engine {
namespace {
// Bullet's hinge turns about its frame's Z axis; the joint's axis is the frame's X.
const btTransform kZToX(btQuaternion(btVector3(0, 1, 0), SIMD_HALF_PI));
}  // namespace

REGISTER_COMPONENT(HingeJoint);

void HingeJoint::DeclareFields(Fields<HingeJoint>& f) {
  DeclareJointFields(f);
  f.Add("useLimits", &HingeJoint::useLimits_);
  f.Add("minAngle", &HingeJoint::minAngle_);
  f.Add("maxAngle", &HingeJoint::maxAngle_);
}

void HingeJoint::SetLimits(bool use, float minDegrees, float maxDegrees) {
  useLimits_ = use;
  minAngle_ = minDegrees;
  maxAngle_ = maxDegrees;
  Changed();
}

float HingeJoint::Angle() const {
  // The cast holds because MakeConstraint makes nothing but a btHingeConstraint; the result is
  // null while the joint is not connected.
  auto* hinge = static_cast<btHingeConstraint*>(Constraint());
  return hinge ? btDegrees(hinge->getHingeAngle()) : 0.0f;
}

std::unique_ptr<btTypedConstraint> HingeJoint::MakeConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                              const btTransform& frameB) const {
  // Multiplied on the right, the turn happens inside each joint frame, so its Z lands on the old
  // X.
  auto hinge = std::make_unique<btHingeConstraint>(a, b, frameA * kZToX, frameB * kZToX);
  if (useLimits_) hinge->setLimit(btRadians(minAngle_), btRadians(maxAngle_));
  return hinge;
}

}  // namespace engine
