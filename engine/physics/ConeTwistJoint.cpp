/*
 * Wraps Bullet's cone-twist constraint for two bodies. Limits are kept in degrees and reach Bullet
 * only in MakeConstraint, so SetLimits calls Changed to have the joint made again.
 */
#include "engine/physics/ConeTwistJoint.h"

#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>

namespace engine {

REGISTER_COMPONENT(ConeTwistJoint);

void ConeTwistJoint::DeclareFields(Fields<ConeTwistJoint>& f) {
  DeclareJointFields(f);
  f.Add("swingSpan1", &ConeTwistJoint::swingSpan1_);
  f.Add("swingSpan2", &ConeTwistJoint::swingSpan2_);
  f.Add("twistSpan", &ConeTwistJoint::twistSpan_);
}

void ConeTwistJoint::SetLimits(float swingSpan1, float swingSpan2, float twistSpan) {
  swingSpan1_ = swingSpan1;
  swingSpan2_ = swingSpan2;
  twistSpan_ = twistSpan;
  Changed();
}

std::unique_ptr<btTypedConstraint> ConeTwistJoint::MakeConstraint(btRigidBody& a, btRigidBody& b,
                                                                  const btTransform& frameA,
                                                                  const btTransform& frameB) const {
  auto joint = std::make_unique<btConeTwistConstraint>(a, b, frameA, frameB);
  // Bullet takes radians, so 45 degrees goes in as about 0.785. The order is swing about Z, swing
  // about Y, then twist.
  joint->setLimit(btRadians(swingSpan1_), btRadians(swingSpan2_), btRadians(twistSpan_));
  return joint;
}

}  // namespace engine
