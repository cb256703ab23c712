/*
 * Builds the small scene that pixel tests draw and converts world points and colours into the
 * pixels a test expects to read back. A test adds its camera first, because the projection goes
 * through the main camera, then adds shapes and compares the rendered picture with the converted
 * values.
 */
#include "tests/render/TestStage.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"

namespace render_test {

using namespace engine;

GameObject* TestStage::AddCamera(Scene& scene, glm::vec4 clear) {
  GameObject* cam = scene.CreateObject("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0, 0, -10});
  auto* c = cam->AddComponent<Camera>();
  c->backgroundColor = clear;
  c->fieldOfView = 40;
  GameObject* sun = scene.CreateObject("Sun");
  sun->transform().SetEulerAngles({30, 20, 0});
  sun->AddComponent<Light>();
  return cam;
}

MeshRenderer* TestStage::AddShape(Scene& scene, const char* name, glm::vec3 position, PrimitiveShape shape, float size,
                                  Transform* parent) {
  GameObject* o = scene.CreateObject(name, parent);
  o->transform().SetPosition(position);
  o->transform().SetLocalScale(glm::vec3(size));
  auto* r = o->AddComponent<MeshRenderer>();
  r->primitive = shape;
  return r;
}

glm::ivec2 TestStage::ScreenPixel(const glm::vec3& world) {
  const glm::vec3 p = Camera::Main()->WorldToScreenPoint(world);
  // Floors before the cast, so a point just outside the left edge, at -0.5, gives pixel -1 and not
  // 0.
  return {static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y))};
}

// Scales each channel to bytes and rounds to nearest: 0.6 becomes 153.
glm::u8vec4 TestStage::ClearPixel(glm::vec4 clear) { return glm::u8vec4(glm::round(clear * 255.0f)); }

}  // namespace render_test
