#pragma once
// The vertex data of a mesh, one array per attribute. Every non-empty attribute array has one
// entry per position; empty ones take defaults (normal up, colour white, uv 0, no skin).
// Triangles are index triples whose outward side follows the right-handed cross product
// (b - a) x (c - a), like everything else in the engine's math.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct MeshData {
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<glm::u8vec4> colors;
  std::vector<glm::vec2> uvs;
  std::vector<uint32_t> indices;
  // Skin: up to four joints per vertex with their weights, the inverse bind matrix and the name
  // of each joint.
  std::vector<glm::u16vec4> joints;
  std::vector<glm::vec4> weights;
  std::vector<glm::mat4> inverseBindMatrices;
  std::vector<std::string> jointNames;
};

}  // namespace engine
