#pragma once
// The six planes of a camera's view volume, for skipping objects that cannot be seen.
#include <array>

#include <glm/glm.hpp>

namespace engine {

class Frustum {
 public:
  Frustum() = default;
  // From a view-projection matrix with clip depth in [-1, 1].
  explicit Frustum(const glm::mat4& viewProjection);
  // False only when the sphere lies wholly outside.
  bool IntersectsSphere(const glm::vec3& center, float radius) const;

 private:
  std::array<glm::vec4, 6> planes_{};  // xyz: inward normal, w: offset
};

}  // namespace engine
