#pragma once
// A hinge: the bodies turn about "axis" only. With "useLimits", the angle of this body relative
// to the connected one about the axis (right-handed, degrees, 0 where the joint was made) stays
// within ["minAngle", "maxAngle"].
#include "engine/physics/Joint.h"

namespace engine {

class HingeJoint : public Joint {
 public:
  static void DeclareFields(Fields<HingeJoint>& f);

  bool UseLimits() const { return useLimits_; }
  float MinAngle() const { return minAngle_; }
  float MaxAngle() const { return maxAngle_; }
  void SetLimits(bool use, float minDegrees, float maxDegrees);
  // The current angle in degrees, 0 while not connected.
  float Angle() const;

 protected:
  std::unique_ptr<btTypedConstraint> MakeConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                    const btTransform& frameB) const override;

 private:
  bool useLimits_ = false;
  float minAngle_ = -90;
  float maxAngle_ = 90;
};

}  // namespace engine
