/*
 * Turns radius, total height and axis into a capsule primitive at the object's scale; each setter
 * reports its change through ShapeChanged.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

namespace engine {

REGISTER_COMPONENT(CapsuleCollider);

void CapsuleCollider::DeclareFields(Fields<CapsuleCollider>& f) {
  DeclareColliderFields(f);
  f.Add("radius", &CapsuleCollider::radius_);
  f.Add("height", &CapsuleCollider::height_);
  f.Add("direction", &CapsuleCollider::direction_);
}

void CapsuleCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = height;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
  direction_ = std::clamp(axis, 0, 2);
  ShapeChanged();
}

physics::Primitive CapsuleCollider::MakePrimitive(const glm::vec3& scale) const {
  // The declared field can fill direction_ without SetDirection's clamp, and the value indexes
  // scale below.
  const int axis = std::clamp(direction_, 0, 2);
  const float radial = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
  const float radius = radius_ * radial;
  // Half the height less one cap: radius 0.5 and height 2 at scale 1 leave 0.5.
  return physics::Primitive::Capsule(radius, 0.5f * height_ * scale[axis] - radius, axis);
}

}  // namespace engine
