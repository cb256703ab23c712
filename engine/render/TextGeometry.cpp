#include "engine/render/TextGeometry.h"

#include <stb_easy_font.h>

#include <algorithm>
#include <vector>

#include "engine/render/MeshBuilder.h"

namespace engine {
namespace {

// The font's units: capitals are 7 high, lines 12 apart, strokes 1 wide. Strokes are widened
// by kBolden on each side so letters read as chunky blocks from far away.
constexpr float kCapHeight = 7;
constexpr float kLineHeight = 12;
constexpr float kBolden = 0.3f;

struct StrokeVertex {
  float x, y, z;
  unsigned char color[4];
};
static_assert(sizeof(StrokeVertex) == 16);

glm::vec2 AnchorOffset(TextAnchor anchor, float width, float height) {
  const int i = static_cast<int>(anchor);
  const float fx[] = {0, 0.5f, 1};
  const float fy[] = {0, 0.5f, 1};
  return {-width * fx[i % 3], height * fy[i / 3]};
}

}  // namespace

MeshData TextGeometry::Build(const std::string& text, const TextStyle& style) {
  MeshData data;
  if (text.empty()) return data;
  // stb_easy_font needs about 270 bytes per character in the worst case.
  std::vector<StrokeVertex> strokes(text.size() * 70 + 16);
  std::string copy = text;
  unsigned char white[4] = {255, 255, 255, 255};
  const int quads = stb_easy_font_print(0, 0, copy.data(), white, strokes.data(),
                                        static_cast<int>(strokes.size() * sizeof(StrokeVertex)));
  const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  float inkRight = 0;
  for (int i = 0; i < quads * 4; ++i) inkRight = std::max(inkRight, strokes[static_cast<size_t>(i)].x);
  const float scale = style.capHeight / kCapHeight;
  const float blockHeight = kCapHeight + kLineHeight * static_cast<float>(lines - 1);
  // Font y grows downwards from the top of the first line; ours grows upwards.
  const glm::vec2 origin = AnchorOffset(style.anchor, inkRight, blockHeight);

  MeshBuilder b(data);
  b.SetColor(style.color);
  for (int q = 0; q < quads; ++q) {
    const StrokeVertex* v = &strokes[static_cast<size_t>(q) * 4];
    const float x0 = v[0].x, x1 = v[2].x, y0 = v[0].y, y1 = v[2].y;
    const glm::vec3 lo((origin.x + std::min(x0, x1) - kBolden) * scale, (origin.y - std::max(y0, y1) - kBolden) * scale, 0);
    const glm::vec3 hi((origin.x + std::max(x0, x1) + kBolden) * scale, (origin.y - std::min(y0, y1) + kBolden) * scale,
                       style.depth);
    if (style.depth > 0) b.Box(lo, hi);
    else b.Quad({lo.x, lo.y, 0}, {lo.x, hi.y, 0}, {hi.x, hi.y, 0}, {hi.x, lo.y, 0});
  }
  return data;
}

}  // namespace engine
