#pragma once
// Places the glyphs of a text in its rect: lines break at '\n' and, when wrapping, at the last
// space that keeps a line inside the rect's width (a word wider than the rect breaks between
// letters); each line is aligned on its own, the block as a whole vertically; with truncation
// the lines that do not fit the rect's height are left out. Whitespace takes room but makes
// no quad, so each drawn glyph is exactly one quad (corners top-left, top-right, bottom-right,
// bottom-left). Glyphs are drawn at the screen's pixel size and line starts snap to whole
// screen pixels, so letters stay sharp.
#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/TextAnchor.h"
#include "engine/ui/TextWrapMode.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiVertex.h"

namespace engine::ui {

class Font;

struct TextSettings {
  const Font* font = nullptr;
  int pixelSize = 0;           // glyph size in screen pixels
  float unitsPerPixel = 1.0f;  // canvas units per screen pixel
  UiRect rect;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  float lineSpacing = 1.0f;
  glm::u8vec4 color{255, 255, 255, 255};
};

class TextLayout {
 public:
  using Quad = std::array<UiVertex, 4>;

  // Replaces `quads` with the glyph quads of `text`. The font must hold the glyphs already
  // (Font::RequestCharactersInTexture).
  static void Build(const std::u32string& text, const TextSettings& settings, std::vector<Quad>& quads);

 private:
  struct Line {
    size_t begin = 0;
    size_t end = 0;
  };

  static std::vector<Line> BreakLines(const std::u32string& text, const TextSettings& s);
  static void BreakParagraph(const std::u32string& text, size_t begin, size_t end, const TextSettings& s,
                             std::vector<Line>& lines);
  // Width of text[begin, end) in canvas units, trailing spaces left out.
  static float Width(const std::u32string& text, size_t begin, size_t end, const TextSettings& s);
  static float Advance(const std::u32string& text, size_t i, size_t lineBegin, const TextSettings& s);
  static void PlaceLine(const std::u32string& text, const Line& line, glm::vec2 pen, const TextSettings& s,
                        std::vector<Quad>& quads);
};

}  // namespace engine::ui
