#pragma once
// Fills the InstancedMeshRenderer on its object with `count` randomly placed instances when it
// wakes: decoration, crates, a crowd of props. Positions are uniform over a rectangle of
// `area` (X by Z) around the object, outside a circle of `clearRadius` around its centre; each
// instance gets a size between minSize and maxSize, a random turn about Y when randomYaw is
// on, and one of `colors` as its instance value. Each is lifted by half its height, so the
// centred built-in shapes stand on the object's XZ plane. The same seed gives the same layout.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class InstanceScatter : public Component {
 public:
  int count = 100;
  glm::vec2 area{20, 20};
  float clearRadius = 0;
  glm::vec3 minSize{0.5f, 0.5f, 0.5f};
  glm::vec3 maxSize{1, 1, 1};
  bool randomYaw = true;
  std::vector<glm::vec4> colors;
  int seed = 1;

  static void DeclareFields(Fields<InstanceScatter>& f);
  void Awake() override;
};

}  // namespace engine
