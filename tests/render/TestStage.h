#pragma once
// Small scenes for pixel tests: a camera at (0, 0, -10) looking down +Z at the origin, a light
// from behind the camera, and boxes.
#include <glm/glm.hpp>

#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"

namespace render_test {

class TestStage {
 public:
  static constexpr glm::vec4 kClear{0.1f, 0.2f, 0.6f, 1};

  // Also adds the light.
  static engine::GameObject* AddCamera(engine::Scene& scene, glm::vec4 clear = kClear);
  static engine::MeshRenderer* AddShape(engine::Scene& scene, const char* name, glm::vec3 position,
                                        engine::PrimitiveShape shape = engine::PrimitiveShape::Box, float size = 2,
                                        engine::Transform* parent = nullptr);
  // Where a world point lands in the picture (pixels from the bottom-left).
  static glm::ivec2 ScreenPixel(const glm::vec3& world);
  static glm::u8vec4 ClearPixel(glm::vec4 clear = kClear);
};

}  // namespace render_test
