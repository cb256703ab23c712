/*
 * Builds the sphere primitive from the stored radius and the object's scale, and reports radius
 * changes to the base collider.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

namespace engine {

REGISTER_COMPONENT(SphereCollider);

void SphereCollider::DeclareFields(Fields<SphereCollider>& f) {
  DeclareColliderFields(f);
  f.Add("radius", &SphereCollider::radius_);
}

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

physics::Primitive SphereCollider::MakePrimitive(const glm::vec3& scale) const {
  // Radius 0.5 under scale (1, 3, 2) gives 1.5.
  return physics::Primitive::Sphere(radius_ * std::max({scale.x, scale.y, scale.z}));
}

}  // namespace engine
