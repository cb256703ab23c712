#pragma once
// Scene-wide lighting: the ambient light (from the sky above, from the ground below, blended
// by how much a surface faces up) and optional linear fog by distance from the camera. The
// first live one in a scene applies.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class RenderSettings : public Component {
 public:
  glm::vec4 ambientSkyColor{0.62f, 0.68f, 0.78f, 1};
  glm::vec4 ambientGroundColor{0.42f, 0.38f, 0.34f, 1};
  bool fog = false;
  glm::vec4 fogColor{0.49f, 0.76f, 0.96f, 1};
  float fogStart = 40;
  float fogEnd = 150;

  static void DeclareFields(Fields<RenderSettings>& f);
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
