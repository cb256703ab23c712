#include "tools/spritemaker/Style.h"

namespace spritemaker {

namespace {

const glm::vec4 kShadow(0.08f, 0.05f, 0.2f, 0.28f);
const glm::vec4 kGloss(1, 1, 1, 0.38f);

// The part of `shape` whose point `by` pixels below is also inside: the shape less a band of
// that height along its bottom.
Shape Raised(const Shape& shape, float by) { return shape & shape.Translate({0, -by}); }

// The upper `fraction` of a shape, drawn as a highlight band.
Shape UpperBand(const Shape& shape, float fraction) {
  const float height = shape.Bounds().max.y - shape.Bounds().min.y;
  return Raised(shape, height * (1 - fraction));
}

}  // namespace

glm::vec4 Style::Ink() { return Paint::Hex(0x2B2145); }

void Style::Chunky(Canvas& canvas, const Shape& shape, glm::vec4 colour, const ChunkyLook& look) {
  const Shape inked = shape.Offset(look.outline);
  if (look.shadow) canvas.Fill(inked.Translate({0, look.lip + 2}), kShadow, 4);
  canvas.Fill(inked, Ink());
  canvas.Fill(shape, Paint::Shade(colour, -0.32f));
  const Shape face = Raised(shape, look.lip);
  const Box& b = face.Bounds();
  canvas.Fill(face, Paint::Vertical(Paint::Shade(colour, 0.22f), colour, b.min.y, b.max.y));
  if (look.gloss) {
    const Shape gloss = UpperBand(face.Offset(-look.lip * 0.7f), 0.42f);
    canvas.Fill(gloss, Paint::Vertical(kGloss, glm::vec4(1, 1, 1, 0.12f), b.min.y, (b.min.y + b.max.y) * 0.5f));
  }
}

void Style::Inked(Canvas& canvas, const Shape& shape, glm::vec4 colour, float outline) {
  canvas.Fill(shape.Offset(outline), Ink());
  canvas.Fill(shape, colour);
}

void Style::Slab(Canvas& canvas, glm::vec2 min, glm::vec2 max, float radius, glm::vec4 colour, float lip) {
  const Shape body = Shape::RoundedBox(min, max, radius);
  canvas.Fill(body.Translate({0, 3}), kShadow, 5);
  canvas.Fill(body, Paint::Shade(colour, -0.3f));
  const Shape face = Shape::RoundedBox(min, {max.x, max.y - lip}, radius);
  canvas.Fill(face, Paint::Vertical(Paint::Shade(colour, 0.18f), colour, min.y, max.y - lip));
  // A thin bright rim along the top edge and a soft gloss band: light from above.
  canvas.Fill(face - face.Translate({0, 3}), glm::vec4(1, 1, 1, 0.45f));
  const Shape gloss =
      Shape::RoundedBox({min.x + radius * 0.45f, min.y + 6}, {max.x - radius * 0.45f, min.y + radius}, radius * 0.5f);
  canvas.Fill(gloss, Paint::Vertical(glm::vec4(1, 1, 1, 0.35f), glm::vec4(1, 1, 1, 0.05f), min.y + 6, min.y + radius));
}

}  // namespace spritemaker
