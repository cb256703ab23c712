#pragma once
// The look every sprite shares, so the kit reads as one set: chunky shapes with a dark ink
// outline, a darker bottom edge (the "lip" that makes them look pressable), a soft drop shadow
// and a glossy highlight on the upper half.
#include <glm/vec4.hpp>

#include "tools/spritemaker/Canvas.h"
#include "tools/spritemaker/Shape.h"

namespace spritemaker {

struct ChunkyLook {
  float outline = 5;  // ink width around the shape
  float lip = 5;      // height of the darker bottom edge
  bool shadow = true;
  bool gloss = true;
};

class Style {
 public:
  // The outline colour of the whole kit: a deep purple-navy rather than black, softer on bright fills.
  static glm::vec4 Ink();

  // A filled shape in the kit's look.
  static void Chunky(Canvas& canvas, const Shape& shape, glm::vec4 colour, const ChunkyLook& look = {});
  // A flat ink-outlined shape without lip or gloss: small details drawn on top of a chunky body.
  static void Inked(Canvas& canvas, const Shape& shape, glm::vec4 colour, float outline = 4);
  // A button or panel face for nine-slicing: no outline, a deep lip and a shadow.
  static void Slab(Canvas& canvas, glm::vec2 min, glm::vec2 max, float radius, glm::vec4 colour, float lip);
};

}  // namespace spritemaker
