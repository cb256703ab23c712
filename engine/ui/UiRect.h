#pragma once
// An axis-aligned rectangle in canvas units (origin bottom-left, y up).
#include <glm/glm.hpp>

namespace engine::ui {

struct UiRect {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};

  glm::vec2 Size() const { return max - min; }
  // Edges count as inside on the low side and outside on the high side, so two rects that
  // share an edge never both claim a point on it.
  bool Contains(glm::vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < max.x && p.y < max.y; }
};

}  // namespace engine::ui
