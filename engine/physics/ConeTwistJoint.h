#pragma once
// A ball joint for rag-dolls: this body may twist about "axis" by up to "twistSpan" degrees
// either way, and swing the axis within a cone of "swingSpan1" degrees about the joint frame's
// Z axis and "swingSpan2" about its Y axis (the frame turns local X onto "axis").
#include "engine/physics/Joint.h"

namespace engine {

class ConeTwistJoint : public Joint {
 public:
  static void DeclareFields(Fields<ConeTwistJoint>& f);

  float SwingSpan1() const { return swingSpan1_; }
  float SwingSpan2() const { return swingSpan2_; }
  float TwistSpan() const { return twistSpan_; }
  void SetLimits(float swingSpan1, float swingSpan2, float twistSpan);

 protected:
  std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                    const btTransform& frameB) const override;

 private:
  float swingSpan1_ = 45;
  float swingSpan2_ = 45;
  float twistSpan_ = 30;
};

}  // namespace engine
