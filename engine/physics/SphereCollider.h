#pragma once
// A sphere collider of "radius" around "center"; the radius scales with the largest axis of the
// object's scale.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  static void DeclareFields(Fields<SphereCollider>& f);

  float Radius() const { return radius_; }
  void SetRadius(float radius);

  physics::Primitive MakePrimitive(const glm::vec3& scale) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
