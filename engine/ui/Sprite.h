#pragma once
// One picture of the UI atlas: where it is in the atlas texture (uv, bottom-left origin), its
// size in atlas pixels and its nine-slice border (pixels from each edge that keep their size
// when the sprite stretches).
#include <glm/glm.hpp>

namespace engine::ui {

struct Sprite {
  glm::vec2 uvMin{0.0f};  // bottom-left
  glm::vec2 uvMax{1.0f};  // top-right
  glm::vec2 size{0.0f};
  glm::vec4 border{0.0f};  // left, bottom, right, top
};

}  // namespace engine::ui
