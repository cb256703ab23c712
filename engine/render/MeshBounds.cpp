/*
 * Measures a mesh's box and a sphere about the box's centre, and carries that sphere into world
 * space.
 */
#include "engine/render/MeshBounds.h"

#include <algorithm>

namespace engine {

MeshBounds MeshBounds::Of(const MeshData& data) {
  MeshBounds b;
  // A mesh without vertices keeps zero bounds, as front() needs an element.
  if (data.positions.empty()) return b;
  b.min = b.max = data.positions.front();
  for (const auto& p : data.positions) {
    b.min = glm::min(b.min, p);
    b.max = glm::max(b.max, p);
  }
  b.center = (b.min + b.max) * 0.5f;
  for (const auto& p : data.positions) b.radius = std::max(b.radius, glm::length(p - b.center));
  return b;
}

glm::vec4 MeshBounds::WorldSphere(const glm::mat4& model) const {
  // Column lengths are the axis scales: scales of 1, 2 and 3 triple the radius.
  const float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                glm::length(glm::vec3(model[2]))});
  return glm::vec4(glm::vec3(model * glm::vec4(center, 1)), radius * scale);
}

}  // namespace engine
