/*
 * Clips triangles against a rectangle by cutting each one with the four edges in turn. Every cut
 * takes the polygon left by the previous one, and what remains is split into triangles again. The
 * result replaces the caller's stream only at the end.
 */
#include "engine/ui/TriangleClipper.h"

#include <array>

namespace engine::ui {

namespace {

UiVertex Mix(const UiVertex& a, const UiVertex& b, float t) {
  UiVertex v;
  v.position = glm::mix(a.position, b.position, t);
  // Converting to bytes drops the fraction, so the added 0.5 rounds to nearest: 12.5 becomes 13.
  v.color = glm::u8vec4(glm::mix(glm::vec4(a.color), glm::vec4(b.color), t) + 0.5f);
  v.uv0 = glm::mix(a.uv0, b.uv0, t);
  return v;
}

// One edge of the rectangle: keeps the points whose coordinate `axis` is on the inner side of
// `limit` (below it when `keepBelow`).
std::vector<UiVertex> ClipEdge(const std::vector<UiVertex>& polygon, int axis, float limit, bool keepBelow) {
  std::vector<UiVertex> out;
  const auto inside = [&](const UiVertex& v) { return keepBelow ? v.position[axis] <= limit : v.position[axis] >= limit; };
  for (size_t i = 0; i < polygon.size(); ++i) {
    const UiVertex& a = polygon[i];
    const UiVertex& b = polygon[(i + 1) % polygon.size()];
    const bool ina = inside(a), inb = inside(b);
    if (ina) out.push_back(a);
    if (ina != inb) {
      // The two ends lie on different sides of the limit, so the divisor cannot be zero. From 4 to
      // 12 with a limit of 10, t is 0.75.
      const float t = (limit - a.position[axis]) / (b.position[axis] - a.position[axis]);
      out.push_back(Mix(a, b, t));
    }
  }
  return out;
}

bool Inside(const UiVertex& v, const UiRect& r) {
  return v.position.x >= r.min.x && v.position.x <= r.max.x && v.position.y >= r.min.y && v.position.y <= r.max.y;
}

}  // namespace

void TriangleClipper::Clip(std::vector<UiVertex>& stream, const UiRect& rect) {
  std::vector<UiVertex> out;
  out.reserve(stream.size());
  for (size_t i = 0; i + 2 < stream.size(); i += 3) {
    std::vector<UiVertex> polygon{stream[i], stream[i + 1], stream[i + 2]};
    if (Inside(polygon[0], rect) && Inside(polygon[1], rect) && Inside(polygon[2], rect)) {
      out.insert(out.end(), polygon.begin(), polygon.end());
      continue;
    }
    polygon = ClipEdge(polygon, 0, rect.min.x, false);
    polygon = ClipEdge(polygon, 0, rect.max.x, true);
    polygon = ClipEdge(polygon, 1, rect.min.y, false);
    polygon = ClipEdge(polygon, 1, rect.max.y, true);
    // Five points give the triangles (0,1,2), (0,2,3) and (0,3,4); fewer than three points give
    // none, which drops triangles wholly outside.
    for (size_t k = 1; k + 1 < polygon.size(); ++k) out.insert(out.end(), {polygon[0], polygon[k], polygon[k + 1]});
  }
  stream = std::move(out);
}

}  // namespace engine::ui
