#pragma once
// What a font reports about one glyph at one pixel size: how far it moves the pen, where its
// quad sits from the pen position on the base line (pixels, y up, a clear pixel of padding
// included) and the corners of its rectangle in the font's glyph texture.
#include <glm/glm.hpp>

namespace engine::ui {

struct CharacterInfo {
  char32_t index = 0;
  int size = 0;
  float advance = 0;
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};
  glm::vec2 uvBottomLeft{0.0f};
  glm::vec2 uvBottomRight{0.0f};
  glm::vec2 uvTopRight{0.0f};
  glm::vec2 uvTopLeft{0.0f};
};

}  // namespace engine::ui
