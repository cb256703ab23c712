/*
 * Turns corner points into flat-shaded faces. Vertex appends to the position, normal, colour and
 * uv arrays in step, so one index addresses all four, and the faces take their normal from the
 * order of their corners.
 */
#include "engine/render/MeshBuilder.h"

namespace engine {
namespace {
glm::vec3 FaceNormal(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
  const glm::vec3 n = glm::cross(b - a, c - a);
  const float len = glm::length(n);
  // A face without area has no direction; it gets up instead of a division by zero.
  return len > 0 ? n / len : glm::vec3(0, 1, 0);
}
}  // namespace

uint32_t MeshBuilder::Vertex(const glm::vec3& p, const glm::vec3& n, glm::vec2 uv) {
  out_.positions.push_back(p);
  out_.normals.push_back(n);
  out_.colors.push_back(color_);
  out_.uvs.push_back(uv);
  return static_cast<uint32_t>(out_.positions.size() - 1);
}

void MeshBuilder::Triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, glm::vec2 ua, glm::vec2 ub,
                           glm::vec2 uc) {
  const glm::vec3 n = FaceNormal(a, b, c);
  out_.indices.push_back(Vertex(a, n, ua));
  out_.indices.push_back(Vertex(b, n, ub));
  out_.indices.push_back(Vertex(c, n, uc));
}

void MeshBuilder::Quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d) {
  // The first three corners set the normal for all four, so d should lie in their plane.
  const glm::vec3 n = FaceNormal(a, b, c);
  const uint32_t i0 = Vertex(a, n, {0, 0});
  const uint32_t i1 = Vertex(b, n, {0, 1});
  const uint32_t i2 = Vertex(c, n, {1, 1});
  const uint32_t i3 = Vertex(d, n, {1, 0});
  // Both triangles run the same way round, so they face the same side.
  out_.indices.insert(out_.indices.end(), {i0, i1, i2, i0, i2, i3});
}

void MeshBuilder::Box(const glm::vec3& lo, const glm::vec3& hi) {
  // Needs lo below hi on each axis; swapping one pair would turn the faces inward.
  const glm::vec3 p[8] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z},
                          {lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}};
  Quad(p[0], p[3], p[2], p[1]);  // -Z
  Quad(p[5], p[6], p[7], p[4]);  // +Z
  Quad(p[4], p[7], p[3], p[0]);  // -X
  Quad(p[1], p[2], p[6], p[5]);  // +X
  Quad(p[3], p[7], p[6], p[2]);  // +Y
  Quad(p[4], p[0], p[1], p[5]);  // -Y
}

}  // namespace engine
