#pragma once
// A mesh modifier that puts a copy of its control's mesh under it, moved by effectDistance
// (canvas units, y up) and drawn in effectColor (its alpha times the control's): the drop
// shadow that keeps light text readable on bright art.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/MeshModifier.h"

namespace engine::ui {

class Shadow : public Component, public MeshModifier {
 public:
  glm::vec4 effectColor{0.0f, 0.0f, 0.0f, 0.5f};
  glm::vec2 effectDistance{4.0f, -4.0f};

  static void DeclareFields(Fields<Shadow>& f) {
    f.Add("effectColor", &Shadow::effectColor);
    f.Add("effectDistance", &Shadow::effectDistance);
  }

  void ModifyMesh(VertexHelper& vh) override;
};

}  // namespace engine::ui
