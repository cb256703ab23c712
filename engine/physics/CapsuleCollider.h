#pragma once
// A capsule collider around "center": "radius", total "height" (end to end, caps included; a
// height below twice the radius gives a sphere) along local axis "direction" (0 = X, 1 = Y,
// 2 = Z). The height scales with that axis of the object's scale, the radius with the larger
// of the other two.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
 public:
  static void DeclareFields(Fields<CapsuleCollider>& f);

  float Radius() const { return radius_; }
  void SetRadius(float radius);
  float Height() const { return height_; }
  void SetHeight(float height);
  int Direction() const { return direction_; }
  void SetDirection(int axis);

  physics::Primitive MakePrimitive(const glm::vec3& scale) const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace engine
