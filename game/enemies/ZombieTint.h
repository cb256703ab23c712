#pragma once
// The colour a stage's theme gives its zombies so they stand out from its ground (green skin on
// green grass does not). A zombie's baked-clip player draws its crowd with a tinted copy of its
// clip material: the material's "_Color" times the tint. One copy is made per material and tint
// and shared by every zombie that has it, so a tinted crowd still draws in one instanced call.
// It is put on when a crowd's zombies are made; a look given to a zombie later (a clown, a money
// carrier) replaces it.
#include <glm/glm.hpp>

namespace engine {
class GameObject;
}

class ZombieTint {
 public:
  static constexpr glm::vec4 kNone{1, 1, 1, 1};
  static constexpr const char* kColor = "_Color";

  // Tints the zombie's baked-clip player (on it or a child); a white tint changes nothing.
  static void Apply(engine::GameObject& zombie, const glm::vec4& tint);
};
