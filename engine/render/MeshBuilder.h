#pragma once
// Appends flat-shaded faces to a MeshData: every face gets its own vertices, so each keeps its
// own normal and the low-poly facets read clearly. Corners are given in the order that makes
// the face's outward side the right-handed cross product (see MeshData.h).
#include <glm/glm.hpp>

#include "engine/render/MeshData.h"

namespace engine {

class MeshBuilder {
 public:
  explicit MeshBuilder(MeshData& out) : out_(out) {}

  void SetColor(glm::u8vec4 color) { color_ = color; }
  void Triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, glm::vec2 ua = {0, 0},
                glm::vec2 ub = {1, 0}, glm::vec2 uc = {0, 1});
  // a, b, c, d go round the face; uvs are (0,0), (0,1), (1,1), (1,0).
  void Quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d);
  // An axis-aligned box from `min` to `max`, six faces.
  void Box(const glm::vec3& min, const glm::vec3& max);

 private:
  uint32_t Vertex(const glm::vec3& p, const glm::vec3& n, glm::vec2 uv);

  MeshData& out_;
  glm::u8vec4 color_{255, 255, 255, 255};
};

}  // namespace engine
