/*
 * Turns code points into positioned glyph quads. Build splits the text into index ranges, drops
 * the lines that do not fit, then measures, aligns and places each remaining line from the top
 * down. Font metrics come in screen pixels and are multiplied by unitsPerPixel, so all positions
 * and widths are in canvas units. Measuring and placing must apply the same kerning and advances,
 * or aligned lines would drift from their edge.
 */
#include "engine/ui/TextLayout.h"

#include <cmath>

#include "engine/ui/CharacterInfo.h"
#include "engine/ui/Font.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {

namespace {

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0xA0 || c == 0x3000; }

// The glyph drawn for `c`: its own, else the replacement character's.
bool Glyph(const TextSettings& s, char32_t c, CharacterInfo& info) {
  // Tabs and the other spaces listed in IsSpace are looked up as a plain space, so each is exactly
  // one space wide.
  if (s.font->GetCharacterInfo(IsSpace(c) ? U' ' : c, info, s.pixelSize)) return true;
  return s.font->GetCharacterInfo(Utf8::kReplacement, info, s.pixelSize);
}

// With 0.5 units per pixel, 10.3 is 20.6 pixels, rounds to 21 and comes back as 10.5.
float Snap(float value, float unitsPerPixel) { return std::round(value / unitsPerPixel) * unitsPerPixel; }

}  // namespace

float TextLayout::Advance(const std::u32string& text, size_t i, size_t lineBegin, const TextSettings& s) {
  CharacterInfo info;
  if (!Glyph(s, text[i], info)) return 0.0f;
  // The first letter of a line gets no kerning, because the letter before it stands on another
  // line or does not exist.
  const float kerning = i > lineBegin ? s.font->Kerning(text[i - 1], text[i], s.pixelSize) : 0.0f;
  return (info.advance + kerning) * s.unitsPerPixel;
}

float TextLayout::Width(const std::u32string& text, size_t begin, size_t end, const TextSettings& s) {
  while (end > begin && IsSpace(text[end - 1])) --end;
  float width = 0.0f;
  for (size_t i = begin; i < end; ++i) width += Advance(text, i, begin, s);
  return width;
}

void TextLayout::BreakParagraph(const std::u32string& text, size_t begin, size_t end, const TextSettings& s,
                                std::vector<Line>& lines) {
  const float maxWidth = s.rect.Size().x;
  size_t start = begin;
  do {
    float width = 0.0f;
    size_t lastSpace = std::u32string::npos;
    size_t i = start;
    // With letters 10 wide, no kerning and a width of 35, "ab cd" reaches 30 after the space; 'c'
    // would make 40, so the line becomes [0, 2) and the next starts at 3.
    for (; i < end; ++i) {
      if (IsSpace(text[i])) lastSpace = i;
      const float next = width + Advance(text, i, start, s);
      // Spaces may hang past the edge; a letter that does not fit starts a new line.
      if (next > maxWidth && i > start && !IsSpace(text[i])) break;
      width = next;
    }
    if (i == end) {
      lines.push_back({start, end});
      return;
    }
    // A space at the very start is no break point, as cutting there would give an empty line.
    // Without a usable space the line is cut before letter i, which is past start, so the loop
    // advances even when a single letter is wider than the rect.
    const bool atSpace = lastSpace != std::u32string::npos && lastSpace > start;
    lines.push_back({start, atSpace ? lastSpace : i});
    start = atSpace ? lastSpace + 1 : i;
    while (start < end && IsSpace(text[start])) ++start;
  } while (start < end);
}

std::vector<TextLayout::Line> TextLayout::BreakLines(const std::u32string& text, const TextSettings& s) {
  std::vector<Line> lines;
  size_t begin = 0;
  while (true) {
    size_t end = text.find(U'\n', begin);
    if (end == std::u32string::npos) end = text.size();
    // An empty paragraph still gets an empty line, so blank lines and a trailing '\n' take up
    // height.
    if (s.horizontalOverflow == HorizontalWrapMode::Wrap && end > begin) BreakParagraph(text, begin, end, s, lines);
    else lines.push_back({begin, end});
    if (end == text.size()) return lines;
    begin = end + 1;
  }
}

void TextLayout::PlaceLine(const std::u32string& text, const Line& line, glm::vec2 pen, const TextSettings& s,
                           std::vector<Quad>& quads) {
  const float k = s.unitsPerPixel;
  for (size_t i = line.begin; i < line.end; ++i) {
    CharacterInfo info;
    if (i > line.begin) pen.x += s.font->Kerning(text[i - 1], text[i], s.pixelSize) * k;
    if (!Glyph(s, text[i], info)) continue;
    if (!IsSpace(text[i])) {
      const glm::vec2 lo = pen + info.min * k, hi = pen + info.max * k;
      quads.push_back({UiVertex{{lo.x, hi.y, 0}, s.color, info.uvTopLeft}, UiVertex{{hi.x, hi.y, 0}, s.color, info.uvTopRight},
                       UiVertex{{hi.x, lo.y, 0}, s.color, info.uvBottomRight},
                       UiVertex{{lo.x, lo.y, 0}, s.color, info.uvBottomLeft}});
    }
    pen.x += info.advance * k;
  }
}

void TextLayout::Build(const std::u32string& text, const TextSettings& s, std::vector<Quad>& quads) {
  quads.clear();
  if (!s.font || s.pixelSize <= 0 || text.empty()) return;
  const float k = s.unitsPerPixel;
  const float ascent = s.font->Ascent(s.pixelSize) * k, descent = s.font->Descent(s.pixelSize) * k;
  const float lineHeight = s.font->LineHeight(s.pixelSize) * k * s.lineSpacing;
  std::vector<Line> lines = BreakLines(text, s);
  if (s.verticalOverflow == VerticalWrapMode::Truncate) {
    // The first line needs ascent - descent and each further one adds lineHeight. With ascent 30,
    // descent -10, line height 50 and a rect 100 high, the needs are 40, 90 and 140, so two lines
    // stay. The small tolerance keeps a line that fits exactly from being lost to float rounding.
    size_t fit = 0;
    while (fit < lines.size() && ascent - descent + static_cast<float>(fit) * lineHeight <= s.rect.Size().y + 1e-3f) ++fit;
    lines.resize(fit);
  }
  if (lines.empty()) return;
  const float blockHeight = ascent - descent + static_cast<float>(lines.size() - 1) * lineHeight;
  // The anchor values are read as a grid of three columns and three rows: 5 gives column 2 and row
  // 1, which is right-aligned in the middle.
  const int column = static_cast<int>(s.alignment) % 3, row = static_cast<int>(s.alignment) / 3;
  const float top = row == 0   ? s.rect.max.y
                    : row == 1 ? (s.rect.min.y + s.rect.max.y + blockHeight) * 0.5f
                               : s.rect.min.y + blockHeight;
  float baseline = top - ascent;
  for (const Line& line : lines) {
    const float width = Width(text, line.begin, line.end, s);
    const float x = column == 0   ? s.rect.min.x
                    : column == 1 ? (s.rect.min.x + s.rect.max.x - width) * 0.5f
                                  : s.rect.max.x - width;
    PlaceLine(text, line, {Snap(x, k), Snap(baseline, k)}, s, quads);
    baseline -= lineHeight;
  }
}

}  // namespace engine::ui
