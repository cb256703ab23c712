#pragma once
// One vertex of an on-screen control's mesh: position in the control's rect space (canvas
// units, y up), colour and texture coordinate.
#include <glm/glm.hpp>

namespace engine::ui {

struct UiVertex {
  glm::vec3 position{0.0f};
  glm::u8vec4 color{255, 255, 255, 255};
  glm::vec2 uv0{0.0f};
};

}  // namespace engine::ui
