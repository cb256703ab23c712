/*
 * Draws the prop icons and registers each twice, in colour and as a darkened grey version made by
 * the same drawing function. The more complex props are built in a simple upright or level pose,
 * and a small helper then turns and moves every part alike. Parts are painted back to front, so
 * later ones hide the joints of earlier ones.
 */
#include "tools/spritemaker/PropSprites.h"

#include <cmath>
#include <string>
#include <utility>

#include "tools/spritemaker/SpriteBook.h"
#include "tools/spritemaker/Style.h"

namespace spritemaker {

namespace {

const glm::vec4 kWhite(1, 1, 1, 1);

void DrawLightning(Canvas& c) {
  // The glow's alpha reaches zero at the circle's own radius, so no rim shows.
  c.Fill(Shape::Circle({64, 64}, 62),
         Paint::Radial(Paint::Hex(0x5CF0FF, 0.65f), Paint::Hex(0x5CF0FF, 0), {64, 64}, 62));
  const Shape bolt = Shape::Polygon({{72, 8}, {32, 67}, {58, 67}, {46, 108}, {96, 45}, {70, 45}, {88, 8}}).Offset(1.5f);
  Style::Chunky(c, bolt, Paint::Hex(0xFFE83D), {.outline = 5, .lip = 5});
}

// One rocket drawn around (0, 0) pointing up, then turned and moved into place.
void DrawRocket(Canvas& c, glm::vec2 at, float degrees) {
  // Turning comes first, while the rocket still surrounds the origin; after the move, it would
  // swing around the canvas corner instead.
  const auto place = [at, degrees](const Shape& s) { return s.Rotate(degrees, {0, 0}).Translate(at); };
  const Shape flame = Shape::Polygon({{-7, 24}, {7, 24}, {0, 48}}).Offset(2);
  c.Fill(place(flame), Paint::Hex(0xFF9F1C));
  // Shrinks the flame and lifts it 2 pixels towards the body, leaving an orange border around a
  // yellow core.
  c.Fill(place(flame.Offset(-4).Translate({0, -2})), Paint::Hex(0xFFE83D));
  const ChunkyLook look{.outline = 4, .lip = 3, .gloss = false};
  const Shape fins = Shape::Polygon({{-9, 4}, {-21, 26}, {-9, 22}}) | Shape::Polygon({{9, 4}, {21, 26}, {9, 22}});
  Style::Chunky(c, place(fins.Offset(1)), Paint::Hex(0xFF4B4B), look);
  const Shape body =
      Shape::RoundedBox({-10, -26}, {10, 26}, 10) | Shape::Polygon({{-10, -18}, {10, -18}, {0, -44}}).Offset(1);
  Style::Chunky(c, place(body), Paint::Hex(0xF2F5FB), {.outline = 4, .lip = 3});
  // Intersecting with a box that ends at y = -20 keeps only the body's upper part, so the red nose
  // follows its outline exactly.
  const Shape nose = body & Shape::RoundedBox({-20, -60}, {20, -20}, 0);
  c.Fill(place(nose), Paint::Hex(0xFF4B4B));
  c.Fill(place(Shape::Circle({0, -4}, 5)), Paint::Hex(0x3FA9FF));
}

void DrawMissiles(Canvas& c) {
  DrawRocket(c, {44, 70}, 25);
  DrawRocket(c, {86, 60}, 25);
}

// A point `radius` out from `centre` at `degrees` (counter-clockwise on screen, 0 = right).
glm::vec2 Polar(glm::vec2 centre, float radius, float degrees) {
  const float a = degrees * 3.14159265f / 180.0f;
  // Sine is negated because y grows downwards: 90 degrees at radius 30 from (64, 64) gives (64,
  // 34), above the centre.
  return centre + radius * glm::vec2(std::cos(a), -std::sin(a));
}

// A spiked sea mine: horns with round tips, a striped hazard band, a red arming light.
void DrawMine(Canvas& c) {
  const glm::vec2 centre(64, 64);
  Shape mine = Shape::Circle(centre, 38);
  for (int i = 0; i < 8; ++i) {
    // The half step of 22.5 keeps horns off the vertical and horizontal axes.
    const float degrees = 22.5f + 45.0f * static_cast<float>(i);
    // Each horn starts 30 from the centre, inside the hull's radius of 38, so the union has no
    // gap.
    mine = mine | Shape::Capsule(Polar(centre, 30, degrees), Polar(centre, 45, degrees), 10) |
           Shape::Circle(Polar(centre, 46, degrees), 7);
  }
  Style::Chunky(c, mine, Paint::Hex(0x4A5263), {.outline = 5, .lip = 5, .gloss = false});
  c.Fill(Shape::Arc(centre, 32, 100, 165, 5), glm::vec4(1, 1, 1, 0.3f));
  const Shape band = Shape::Circle({64, 61}, 22).Outline(8);
  c.Fill(band, Paint::Hex(0xFFD23F));
  for (int i = 0; i < 8; ++i) {
    const float from = 45.0f * static_cast<float>(i);
    // A wedge from the centre cuts one stripe out of the band. It reaches 40 pixels, well past the
    // band, and covers 20 of every 45 degrees, leaving 25 yellow.
    c.Fill(band & Shape::Polygon({{64, 61}, Polar({64, 61}, 40, from), Polar({64, 61}, 40, from + 20)}), Style::Ink());
  }
  c.Fill(Shape::Circle({64, 61}, 17), Paint::Radial(Paint::Hex(0xFF7070), Paint::Hex(0xFF3030, 0), {64, 61}, 17));
  Style::Inked(c, Shape::Circle({64, 61}, 9), Paint::Hex(0xFF3030), 3);
  c.Fill(Shape::Circle({61, 58}, 3), kWhite);
}

// Drawn pointing right, then tilted up: the guide bar with its teeth, the top handle, the motor.
void DrawChainsaw(Canvas& c) {
  const glm::vec2 pivot(64, 64);
  // Every part must pass through this same turn and shift to stay aligned with the others.
  const auto turn = [pivot](const Shape& s) { return s.Rotate(28, pivot).Translate({2, 6}); };
  Shape bar = Shape::RoundedBox({52, 55}, {124, 75}, 10);
  // Teeth sit at x = 60, 69 and so on to 114, seven on each edge. Their bases lie a pixel inside
  // the bar, which joins them to it.
  for (float x = 60; x < 116; x += 9) {
    bar =
        bar | Shape::Polygon({{x, 56}, {x + 3, 50}, {x + 7, 56}}) | Shape::Polygon({{x, 74}, {x + 3, 80}, {x + 7, 74}});
  }
  const glm::vec4 steel = Paint::Hex(0xD4DBE6);
  Style::Chunky(c, turn(bar), steel, {.outline = 4, .lip = 4});
  c.Fill(turn(Shape::Circle({113, 65}, 4)), Paint::Shade(steel, -0.35f));
  const Shape handle = Shape::RoundedBox({18, 26}, {58, 54}, 12) - Shape::RoundedBox({26, 33}, {50, 50}, 6);
  Style::Chunky(c, turn(handle), Paint::Hex(0x394050), {.outline = 4, .lip = 3, .shadow = false});
  const glm::vec4 orange = Paint::Hex(0xFF8A1F);
  // Painted after the bar and handle so that the motor covers where both enter it.
  Style::Chunky(c, turn(Shape::RoundedBox({10, 46}, {62, 86}, 13)), orange, {.outline = 5, .lip = 6});
  for (float x : {22.0f, 30.0f, 38.0f}) c.Fill(turn(Shape::Capsule({x, 60}, {x, 72}, 4)), Paint::Shade(orange, -0.4f));
  c.Fill(turn(Shape::Circle({51, 66}, 6)), kWhite);
}

// Scales the grey value, so pure white becomes 0.75.
constexpr float kLockedBrightness = 0.75f;

}  // namespace

// Each prop in colour, and greyed ("Prop/<name>Grey") for its locked button.
void AddPropSprites(SpriteBook& book) {
  const std::pair<const char*, void (*)(Canvas&)> props[] = {
      {"Prop/Lightning", DrawLightning}, {"Prop/Missiles", DrawMissiles}, {"Prop/Mine", DrawMine}, {"Prop/Chainsaw", DrawChainsaw}};
  for (const auto& [name, draw] : props) {
    book.Add({name, 128, 128, std::nullopt, draw});
    // The grey conversion works on pixels already painted, so it must follow the drawing. The
    // function pointer is captured by value and stays usable after the loop.
    book.Add({std::string(name) + "Grey", 128, 128, std::nullopt, [draw](Canvas& c) {
                draw(c);
                c.Greyscale(kLockedBrightness);
              }});
  }
}

}  // namespace spritemaker
