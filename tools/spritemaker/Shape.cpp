/*
 * Builds shapes as distance functions paired with bounding boxes. Factories create the basic
 * forms, and operators wrap copies of their operands in a new closure, so a result stays valid
 * after its inputs are gone. Evaluating a combined shape calls down through the nested closures,
 * and each added operation adds cost per pixel. Bounds must be updated alongside the distance: a
 * box that is too small would cut off paint.
 */
#include "tools/spritemaker/Shape.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

namespace spritemaker {

namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

Box Around(glm::vec2 centre, float radius) { return {centre - radius, centre + radius}; }

Box Grow(const Box& b, float by) { return {b.min - by, b.max + by}; }

Box Merge(const Box& a, const Box& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

// Boxes that do not meet give an inverted result: spans 0 to 10 and 20 to 30 yield min 20, max 10.
Box Overlap(const Box& a, const Box& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 pa = p - a, ba = b - a;
  // Projects p onto the segment and clamps to its ends. The tiny lower limit avoids dividing by
  // zero when a equals b, which then measures the distance to that point.
  const float h = std::clamp(glm::dot(pa, ba) / std::max(1e-6f, glm::dot(ba, ba)), 0.0f, 1.0f);
  return glm::length(pa - ba * h);
}

glm::vec2 Rotated(glm::vec2 v, float degrees) {
  // Counter-clockwise on screen with y down is a negative mathematical angle.
  const float c = std::cos(-degrees * kDegrees), s = std::sin(-degrees * kDegrees);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

}  // namespace

Shape Shape::Circle(glm::vec2 centre, float radius) {
  return Shape([=](glm::vec2 p) { return glm::length(p - centre) - radius; }, Around(centre, radius));
}

Shape Shape::RoundedBox(glm::vec2 min, glm::vec2 max, float radius) {
  const glm::vec2 centre = (min + max) * 0.5f;
  const glm::vec2 half = (max - min) * 0.5f;
  // The radius cannot exceed half of either side: a 20 by 10 box asked for 8 gets 5 and becomes a
  // pill.
  const float r = std::min({radius, half.x, half.y});
  return Shape(
      [=](glm::vec2 p) {
        const glm::vec2 q = glm::abs(p - centre) - (half - r);
        // The first term measures outside the inner box and the second inside it; at most one is
        // non-zero. Subtracting r then pushes the edge out to the rounded corners.
        return glm::length(glm::max(q, glm::vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - r;
      },
      {min, max});
}

Shape Shape::Capsule(glm::vec2 a, glm::vec2 b, float width) {
  const float r = width * 0.5f;
  return Shape([=](glm::vec2 p) { return SegmentDistance(p, a, b) - r; }, Grow({glm::min(a, b), glm::max(a, b)}, r));
}

Shape Shape::Polyline(const std::vector<glm::vec2>& points, float width) {
  // Needs at least two points, because the first segment is read without a check.
  Shape line = Capsule(points[0], points[1], width);
  for (size_t i = 2; i < points.size(); ++i) line = line | Capsule(points[i - 1], points[i], width);
  return line;
}

Shape Shape::Polygon(std::vector<glm::vec2> points) {
  Box bounds{points[0], points[0]};
  for (const glm::vec2& v : points) bounds = Merge(bounds, {v, v});
  return Shape(
      [points = std::move(points)](glm::vec2 p) {
        // Nearest edge for the size, crossing parity for the sign.
        float nearest = 1e9f;
        bool inside = false;
        // Starting j at the last point includes the edge that closes the polygon.
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
          const glm::vec2 a = points[j], b = points[i];
          nearest = std::min(nearest, SegmentDistance(p, a, b));
          // Toggles when a ray towards +x crosses the edge. The uneven comparison counts a shared
          // vertex once and rejects horizontal edges before the division by their zero height.
          if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x) inside = !inside;
        }
        return inside ? -nearest : nearest;
      },
      bounds);
}

Shape Shape::Arc(glm::vec2 centre, float radius, float fromDegrees, float toDegrees, float width) {
  const glm::vec2 start = centre + radius * Rotated({1, 0}, fromDegrees);
  const glm::vec2 end = centre + radius * Rotated({1, 0}, toDegrees);
  const float span = toDegrees - fromDegrees;
  return Shape(
      [=](glm::vec2 p) {
        const glm::vec2 d = p - centre;
        float angle = std::atan2(-d.y, d.x) / kDegrees - fromDegrees;
        // Wraps the angle measured from the start into 0 to 360. For an arc from 205 to 335,
        // straight down is -90, which gives -295, then 65, within the span of 130.
        angle -= 360.0f * std::floor(angle / 360.0f);
        if (angle <= span) return std::abs(glm::length(d) - radius) - width * 0.5f;
        // Beyond the span the nearer end point decides, which makes the round caps. A toDegrees
        // below fromDegrees would leave only caps.
        return std::min(glm::length(p - start), glm::length(p - end)) - width * 0.5f;
      },
      Around(centre, radius + width * 0.5f));
}

Shape Shape::Star(glm::vec2 centre, float outerRadius, float innerRadius, int points, float rotationDegrees) {
  std::vector<glm::vec2> corners;
  for (int i = 0; i < points * 2; ++i) {
    const float r = i % 2 == 0 ? outerRadius : innerRadius;
    // Begins at the top and steps by 180 / points, so a five-pointed star alternates outer and
    // inner corners every 36 degrees.
    const float degrees = 90.0f + rotationDegrees + 180.0f * static_cast<float>(i) / static_cast<float>(points);
    corners.push_back(centre + r * Rotated({1, 0}, degrees));
  }
  return Polygon(std::move(corners));
}

Shape Shape::Ellipse(glm::vec2 centre, glm::vec2 radii) {
  // Scaling by the smaller radius keeps the edge at zero but understates distance along the longer
  // axis: with radii 5 and 9, a point 9 pixels above the top reads 5.
  const float scale = std::min(radii.x, radii.y);
  return Shape([=](glm::vec2 p) { return (glm::length((p - centre) / radii) - 1.0f) * scale; },
               {centre - radii, centre + radii});
}

Shape Shape::operator|(const Shape& other) const {
  return Shape([a = *this, b = other](glm::vec2 p) { return std::min(a.Distance(p), b.Distance(p)); },
               Merge(bounds_, other.bounds_));
}

Shape Shape::operator&(const Shape& other) const {
  return Shape([a = *this, b = other](glm::vec2 p) { return std::max(a.Distance(p), b.Distance(p)); },
               Overlap(bounds_, other.bounds_));
}

Shape Shape::operator-(const Shape& other) const {
  // Negating the distance swaps the other shape's inside and outside. Cutting cannot enlarge this
  // shape, so its bounds still hold.
  return Shape([a = *this, b = other](glm::vec2 p) { return std::max(a.Distance(p), -b.Distance(p)); }, bounds_);
}

Shape Shape::Offset(float pixels) const {
  return Shape([a = *this, pixels](glm::vec2 p) { return a.Distance(p) - pixels; },
               Grow(bounds_, std::max(0.0f, pixels)));
}

Shape Shape::Translate(glm::vec2 by) const {
  // The query point moves opposite to the shape, while the bounds move with it.
  return Shape([a = *this, by](glm::vec2 p) { return a.Distance(p - by); }, {bounds_.min + by, bounds_.max + by});
}

Shape Shape::Rotate(float degrees, glm::vec2 pivot) const {
  const glm::vec2 first = pivot + Rotated(bounds_.min - pivot, degrees);
  Box turned{first, first};
  // Encloses the turned corners in a new upright box, so a 10 pixel square turned by 45 degrees
  // about its centre gets one about 14.1 wide.
  for (glm::vec2 corner :
       {bounds_.max, glm::vec2(bounds_.min.x, bounds_.max.y), glm::vec2(bounds_.max.x, bounds_.min.y)}) {
    const glm::vec2 c = pivot + Rotated(corner - pivot, degrees);
    turned = Merge(turned, {c, c});
  }
  return Shape([a = *this, degrees, pivot](glm::vec2 p) { return a.Distance(pivot + Rotated(p - pivot, -degrees)); },
               turned);
}

Shape Shape::Outline(float width) const {
  // The absolute value makes distance zero on the old edge, so the band lies half inside and half
  // outside: radius 26 with width 4 covers 24 to 28.
  return Shape([a = *this, width](glm::vec2 p) { return std::abs(a.Distance(p)) - width * 0.5f; },
               Grow(bounds_, width * 0.5f));
}

}  // namespace spritemaker
