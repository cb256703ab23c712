/*
 * Writes an image's quads and triangles into a VertexHelper, with texture coordinates matched to
 * positions. Simple and Sliced map the whole sprite onto the rect, while Filled cuts positions and
 * coordinates alike, so a partial fill uncovers the picture instead of squeezing it. Filled clamps
 * the amount and hands the clockwise fill to Radial, which relies on an amount above 0 and at most
 * 1.
 */
#include "engine/ui/ImageMesh.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/VertexHelper.h"

namespace engine::ui {

namespace {

// The sprite's texture coordinate at point `p` of `rect`, when the sprite covers the rect.
glm::vec2 UvAt(const UiRect& rect, const Sprite& sprite, glm::vec2 p) {
  // The floor avoids dividing by zero when the rect has no width or height.
  const glm::vec2 size = glm::max(rect.Size(), glm::vec2(1e-6f));
  return glm::mix(sprite.uvMin, sprite.uvMax, (p - rect.min) / size);
}

// Where a ray from the rect's centre, `degrees` clockwise from straight up, leaves the rect.
glm::vec2 EdgePoint(const UiRect& rect, float degrees) {
  const glm::vec2 centre = (rect.min + rect.max) * 0.5f;
  const glm::vec2 half = rect.Size() * 0.5f;
  const float a = glm::radians(degrees);
  const glm::vec2 d(std::sin(a), std::cos(a));
  // Distance along d to the left or right side; the nearer of tx and ty is where the ray leaves.
  // In a 200 x 100 rect at 90 degrees, tx is 100 and ty infinite, giving the middle of the right
  // side.
  const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : INFINITY;
  const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : INFINITY;
  return centre + d * std::min(tx, ty);
}

}  // namespace

void ImageMesh::Simple(VertexHelper& vh, const UiRect& rect, const Sprite& sprite, glm::u8vec4 color) {
  vh.AddRect(rect.min, rect.max, sprite.uvMin, sprite.uvMax, color);
}

void ImageMesh::Sliced(VertexHelper& vh, const UiRect& rect, const Sprite& sprite, float borderScale,
                       glm::u8vec4 color) {
  const glm::vec2 size = rect.Size();
  // Border in canvas units (left, bottom, right, top), shrunk to fit.
  glm::vec4 b = sprite.border * std::max(borderScale, 0.0f);
  // Both borders shrink by the same factor: 30 + 30 on a rect 40 wide gives 40 / 60, so each
  // becomes about 20 and the middle column vanishes. The sum is tested above 0 to keep the
  // division valid.
  const float fitX = b.x + b.z > size.x && b.x + b.z > 0 ? size.x / (b.x + b.z) : 1.0f;
  const float fitY = b.y + b.w > size.y && b.y + b.w > 0 ? size.y / (b.y + b.w) : 1.0f;
  b *= glm::vec4(fitX, fitY, fitX, fitY);
  const glm::vec2 uvPerPixel = (sprite.uvMax - sprite.uvMin) / glm::max(sprite.size, glm::vec2(1.0f));
  const float xs[4] = {rect.min.x, rect.min.x + b.x, rect.max.x - b.z, rect.max.x};
  const float ys[4] = {rect.min.y, rect.min.y + b.y, rect.max.y - b.w, rect.max.y};
  // Coordinates use the border in sprite pixels, not the scaled b, so a shrunk corner still shows
  // its whole picture.
  const float us[4] = {sprite.uvMin.x, sprite.uvMin.x + sprite.border.x * uvPerPixel.x,
                       sprite.uvMax.x - sprite.border.z * uvPerPixel.x, sprite.uvMax.x};
  const float vs[4] = {sprite.uvMin.y, sprite.uvMin.y + sprite.border.y * uvPerPixel.y,
                       sprite.uvMax.y - sprite.border.w * uvPerPixel.y, sprite.uvMax.y};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;  // an empty slice
      vh.AddRect({xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}, {us[col], vs[row]}, {us[col + 1], vs[row + 1]}, color);
    }
}

void ImageMesh::Filled(VertexHelper& vh, const UiRect& rect, const Sprite& sprite, FillMethod method, float amount,
                       glm::u8vec4 color) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount <= 0.0f) return;
  if (method == FillMethod::Radial360) return Radial(vh, rect, sprite, amount, color);
  UiRect part = rect;
  // At amount 0.25 a rect from x = 0 to 200 is cut at x = 50, and UvAt then gives a quarter of the
  // sprite's u range.
  if (method == FillMethod::Horizontal) part.max.x = rect.min.x + rect.Size().x * amount;
  else part.max.y = rect.min.y + rect.Size().y * amount;
  vh.AddRect(part.min, part.max, UvAt(rect, sprite, part.min), UvAt(rect, sprite, part.max), color);
}

void ImageMesh::Radial(VertexHelper& vh, const UiRect& rect, const Sprite& sprite, float amount, glm::u8vec4 color) {
  // A fan round the centre through the rect's corners, from straight up clockwise to the end.
  const float end = amount * 360.0f;
  const glm::vec2 half = rect.Size() * 0.5f;
  // Angle from straight up to the top-right corner, about 63.4 degrees for a 200 x 100 rect; the
  // other three follow by symmetry.
  const float corner = glm::degrees(std::atan2(half.x, half.y));
  std::vector<float> angles{0.0f};
  for (float a : {corner, 180.0f - corner, 180.0f + corner, 360.0f - corner})
    if (a > 0.0f && a < end) angles.push_back(a);
  angles.push_back(end);
  const glm::vec2 centre = (rect.min + rect.max) * 0.5f;
  const int first = vh.CurrentVertCount();
  vh.AddVert({glm::vec3(centre, 0.0f), color, UvAt(rect, sprite, centre)});
  for (float a : angles) {
    const glm::vec2 p = EdgePoint(rect, a);
    vh.AddVert({glm::vec3(p, 0.0f), color, UvAt(rect, sprite, p)});
  }
  // Index first is the centre and angle k sits at first + 1 + k; starting from first keeps the
  // indices right when the helper already holds vertices.
  for (int i = 1; i < static_cast<int>(angles.size()); ++i) vh.AddTriangle(first, first + i, first + i + 1);
}

}  // namespace engine::ui
