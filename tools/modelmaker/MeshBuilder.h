#pragma once
// Flat-shaded, vertex-coloured geometry for the model maker. Every face gets its own vertices,
// so a face's normal and colour are its own; faces are wound counter-clockwise seen from
// outside (the normal is cross(b - a, c - a)). Shapes are placed by a matrix in the mesh's space.
//
// Skinning: each vertex carries up to two joints. `SetJoint` binds the shapes that follow to
// one joint; `SetBlend` additionally shares the vertices that lie below the shape's own centre
// with a second joint, which lets a torso bend smoothly over the pelvis.
#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "tools/modelmaker/FaceColors.h"

namespace modelmaker {

struct Vertex {
  glm::vec3 position{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  glm::vec4 color{1.0f};
  glm::vec2 uv{0.0f};
  glm::u16vec4 joints{0};
  glm::vec4 weights{1.0f, 0.0f, 0.0f, 0.0f};
};

class MeshBuilder {
 public:
  void SetJoint(int joint);
  void SetBlend(int joint, int lowerJoint, float lowerWeight);

  void Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 color);
  void Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec4 color);
  // A convex polygon, corners counter-clockwise seen from outside, fanned from its first corner.
  void Polygon(const std::vector<glm::vec3>& corners, glm::vec4 color);

  // A box centred on the origin of `place`, `size` along X, Y and Z.
  void Box(const glm::mat4& place, glm::vec3 size, const FaceColors& colors);
  // A box whose top is narrower (or wider): `bottom` and `top` are (x, z) extents, `height` along Y.
  void Block(const glm::mat4& place, glm::vec2 bottom, glm::vec2 top, float height, const FaceColors& colors);
  // A prism along local Y with `sides` flat sides of `radius` (at the corners), centred on the origin.
  void Prism(const glm::mat4& place, float radius, float height, int sides, glm::vec4 side, glm::vec4 top,
             glm::vec4 bottom);
  // A cone along local Y from a base of `radius` at y = 0 to a point at y = height.
  void Cone(const glm::mat4& place, float radius, float height, int sides, glm::vec4 side, glm::vec4 base);

  const std::vector<Vertex>& Vertices() const { return vertices_; }
  const std::vector<uint16_t>& Indices() const { return indices_; }

 private:
  void Emit(const std::vector<glm::vec3>& corners, const std::vector<bool>& lower, glm::vec4 color);
  void BlockFaces(const std::array<glm::vec3, 8>& c, const std::array<bool, 8>& lower, const FaceColors& colors);

  std::vector<Vertex> vertices_;
  std::vector<uint16_t> indices_;
  int joint_ = 0;
  int lowerJoint_ = -1;
  float lowerWeight_ = 0.0f;
};

}  // namespace modelmaker
