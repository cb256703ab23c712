#pragma once
// Colours of the game's look, as hex display colours. They are stored as they are: the engine
// draws COLOR_0 without conversion, so the value in the file is the colour on screen (before
// lighting).
#include <cstdint>

#include <glm/glm.hpp>

namespace modelmaker {

class Palette {
 public:
  static glm::vec4 Hex(uint32_t rgb);
  static glm::vec4 Shade(glm::vec4 color, float factor);  // darker below 1, lighter above

  // Shared tones.
  static glm::vec4 Tyre() { return Hex(0x26262b); }
  static glm::vec4 Hub() { return Hex(0xc8ccd2); }
  static glm::vec4 Glass() { return Hex(0xcfe8ff); }
  static glm::vec4 Headlight() { return Hex(0xfff3b0); }
  static glm::vec4 Taillight() { return Hex(0xe8202a); }
  static glm::vec4 Chrome() { return Hex(0xe4e7ec); }
  static glm::vec4 Dark() { return Hex(0x3a3d46); }
  static glm::vec4 White() { return Hex(0xf6f6f2); }
  static glm::vec4 Gold() { return Hex(0xffc526); }
  static glm::vec4 Red() { return Hex(0xe8262e); }
};

}  // namespace modelmaker
