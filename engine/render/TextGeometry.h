#pragma once
// Blocky 3-D letters: the strokes of a simple built-in stroke font (stb_easy_font, ASCII),
// each extruded into a box, so text reads from a camera looking down +Z and stays lit from
// the side. Needs no font file. Lines break at '\n'; all lines start at the left.
#include <string>

#include <glm/glm.hpp>

#include "engine/render/MeshData.h"
#include "engine/render/TextAnchor.h"

namespace engine {

struct TextStyle {
  float capHeight = 1;   // height of a capital letter
  float depth = 0.1f;    // extrusion toward +Z; 0 gives flat letters
  TextAnchor anchor = TextAnchor::MiddleCenter;
  glm::u8vec4 color{255, 255, 255, 255};
};

class TextGeometry {
 public:
  // Letters lie in the XY plane with their front at z = 0, facing -Z.
  static MeshData Build(const std::string& text, const TextStyle& style);
};

}  // namespace engine
