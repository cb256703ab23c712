#pragma once
// The box and sphere around a mesh's vertices, for culling and sorting.
#include <glm/glm.hpp>

#include "engine/render/MeshData.h"

namespace engine {

struct MeshBounds {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};
  glm::vec3 center{0.0f};
  float radius = 0;  // of the sphere around `center` that holds every vertex

  static MeshBounds Of(const MeshData& data);
  // The bounding sphere moved by `model`: xyz centre, w radius (grown by the largest scale).
  glm::vec4 WorldSphere(const glm::mat4& model) const;
};

}  // namespace engine
