#pragma once
// What every shader sees of the camera, the light and the fog: the "Frame" uniform block
// (std140), filled once per camera. Shader.cpp declares the same block in GLSL; keep them equal.
#include <glm/glm.hpp>

namespace engine {

struct FrameUniforms {
  glm::mat4 viewProjection{1.0f};
  glm::vec4 cameraPosition{0.0f};  // xyz
  glm::vec4 cameraRight{1, 0, 0, 0};
  glm::vec4 cameraUp{0, 1, 0, 0};
  glm::vec4 lightDirection{0, 1, 0, 0};  // xyz: toward the light
  glm::vec4 lightColor{0.0f};            // rgb times intensity
  glm::vec4 ambientSky{0.6f, 0.65f, 0.7f, 1};
  glm::vec4 ambientGround{0.35f, 0.3f, 0.25f, 1};
  glm::vec4 fogColor{0.0f};
  glm::vec4 fogParams{0.0f};  // x: start distance, y: 1 / (end - start), z: 1 when fog is on
  glm::vec4 time{0.0f};       // x: game seconds, y: real seconds
};

static_assert(sizeof(FrameUniforms) == 16 * 4 + 10 * 16, "std140 layout of the Frame block");

}  // namespace engine
