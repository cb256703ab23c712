#pragma once
// A box collider: full edge lengths "size" in the object's local space, around "center".
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  static void DeclareFields(Fields<BoxCollider>& f);

  const glm::vec3& Size() const { return size_; }
  void SetSize(const glm::vec3& size);

  physics::Primitive MakePrimitive(const glm::vec3& scale) const override;

 private:
  glm::vec3 size_{1.0f};
};

}  // namespace engine
