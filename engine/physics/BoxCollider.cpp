/*
 * Supplies a box primitive from half the scaled edge lengths: size (2, 1, 4) at scale (1, 2, 1)
 * passes on (1, 1, 2).
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

REGISTER_COMPONENT(BoxCollider);

void BoxCollider::DeclareFields(Fields<BoxCollider>& f) {
  DeclareColliderFields(f);
  f.Add("size", &BoxCollider::size_);
}

void BoxCollider::SetSize(const glm::vec3& size) {
  size_ = size;
  ShapeChanged();
}

physics::Primitive BoxCollider::MakePrimitive(const glm::vec3& scale) const {
  return physics::Primitive::Box(0.5f * size_ * scale);
}

}  // namespace engine
