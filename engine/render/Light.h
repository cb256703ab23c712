#pragma once
// The scene's directional light (the sun): it shines along its object's +Z. The first live
// light of a scene lights it.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class Light : public Component {
 public:
  glm::vec4 color{1, 0.97f, 0.9f, 1};
  float intensity = 1;

  static void DeclareFields(Fields<Light>& f);
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
