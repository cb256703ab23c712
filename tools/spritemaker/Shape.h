#pragma once
// A 2D shape as a signed distance in pixels (negative inside), with a conservative bounding box
// so painting only visits the pixels a shape can touch. Coordinates are pixels of the sprite
// being drawn, y down. Boolean operations and offsets keep the distance close enough to exact
// within a pixel of the edge, which is all anti-aliasing needs.
#include <functional>
#include <glm/vec2.hpp>
#include <vector>

namespace spritemaker {

struct Box {
  glm::vec2 min;
  glm::vec2 max;
};

class Shape {
 public:
  Shape(std::function<float(glm::vec2)> distance, Box bounds) : distance_(std::move(distance)), bounds_(bounds) {}

  float Distance(glm::vec2 p) const { return distance_(p); }
  const Box& Bounds() const { return bounds_; }

  static Shape Circle(glm::vec2 centre, float radius);
  // Axis-aligned box from `min` to `max` with corners rounded by `radius`.
  static Shape RoundedBox(glm::vec2 min, glm::vec2 max, float radius);
  // A stroke of `width` along the segment, round at both ends.
  static Shape Capsule(glm::vec2 a, glm::vec2 b, float width);
  // Round-jointed strokes through the points.
  static Shape Polyline(const std::vector<glm::vec2>& points, float width);
  // Any simple polygon, points in either winding.
  static Shape Polygon(std::vector<glm::vec2> points);
  // A round-capped stroke of `width` along a circle from angle `from` to `to` (degrees,
  // counter-clockwise on screen, 0 = +x).
  static Shape Arc(glm::vec2 centre, float radius, float fromDegrees, float toDegrees, float width);
  // A `points`-pointed star.
  static Shape Star(glm::vec2 centre, float outerRadius, float innerRadius, int points, float rotationDegrees = 0);
  // Ellipse (approximate distance, exact enough for small eccentricity).
  static Shape Ellipse(glm::vec2 centre, glm::vec2 radii);

  Shape operator|(const Shape& other) const;  // union
  Shape operator&(const Shape& other) const;  // intersection
  Shape operator-(const Shape& other) const;  // this minus other
  // Grows (positive) or shrinks the shape by `pixels`, rounding its corners.
  Shape Offset(float pixels) const;
  Shape Translate(glm::vec2 by) const;
  // Rotation about `pivot`, degrees counter-clockwise on screen.
  Shape Rotate(float degrees, glm::vec2 pivot) const;
  // Only the band of `width` along the outline.
  Shape Outline(float width) const;

 private:
  std::function<float(glm::vec2)> distance_;
  Box bounds_;
};

}  // namespace spritemaker
