/*
 * Draws the interface icons from geometric shapes and registers each with the sprite book as a
 * name, a canvas size and a drawing callback. The callbacks paint back to front, so the order of
 * calls inside one decides what covers what. Parts joined into one shape before painting share a
 * single outline, while parts painted separately keep their own. Coordinates are absolute pixels
 * of the size given at registration, so a drawing and its entry in AddIconSprites must change
 * together.
 */
#include "tools/spritemaker/IconSprites.h"

#include <vector>

#include "tools/spritemaker/SpriteBook.h"
#include "tools/spritemaker/Style.h"

namespace spritemaker {

namespace {

const glm::vec4 kWhite(1, 1, 1, 1);
const glm::vec4 kGold = Paint::Hex(0xFFC21A);

void DrawCoin(Canvas& c) {
  const glm::vec2 centre(48, 44);
  Style::Chunky(c, Shape::Circle(centre, 36), kGold, {.outline = 5, .lip = 6, .gloss = false});
  // The face sits 3 pixels above the coin's centre, at (48, 41), and the ring and star both use it
  // so they stay concentric.
  const glm::vec2 face = centre - glm::vec2(0, 3);
  c.Fill(Shape::Circle(face, 26).Outline(4), Paint::Shade(kGold, -0.2f));
  const Shape star = Shape::Star(face, 16, 7, 5).Offset(1);
  // The dark copy, 2 pixels lower, has to go first: the light star then covers all but a sliver
  // along its lower edges, which reads as relief.
  c.Fill(star.Translate({0, 2}), Paint::Shade(kGold, -0.35f));
  c.Fill(star, Paint::Shade(kGold, 0.55f));
  // Rotating about the ellipse's own centre tilts the shine without moving it.
  c.Fill(Shape::Ellipse({30, 26}, {5, 9}).Rotate(-40, {30, 26}), glm::vec4(1, 1, 1, 0.75f));
  c.Fill(Shape::Star({75, 15}, 9, 2.5f, 4), kWhite);
}

void DrawClownHead(Canvas& c) {
  const ChunkyLook puff{.outline = 4, .lip = 3, .gloss = false};
  // The three puffs on each side mirror each other about x = 64 (25 + 103 = 128), the middle of
  // the 128-pixel canvas. They are painted before the head so that it covers their inner parts.
  const struct {
    glm::vec2 at;
    float r;
    uint32_t colour;
  } puffs[] = {{{25, 66}, 15, 0xFF4B4B},  {{21, 89}, 14, 0xFF9F1C},  {{30, 110}, 13, 0xFFD93B},
               {{103, 66}, 15, 0x3FA9FF}, {{107, 89}, 14, 0x3BD94F}, {{98, 110}, 13, 0xA259FF}};
  for (const auto& p : puffs) Style::Chunky(c, Shape::Circle(p.at, p.r), Paint::Hex(p.colour), puff);
  Style::Chunky(c, Shape::Circle({64, 82}, 38), kWhite, {.outline = 5, .lip = 4, .gloss = false});
  // Hat with its pompom.
  Style::Chunky(c, Shape::Polygon({{44, 50}, {84, 50}, {66, 14}}).Offset(2), Paint::Hex(0xA259FF),
                {.outline = 4, .lip = 4});
  // Centred a pixel below the hat's tip at (66, 14), so it has to follow the hat to hide the
  // point.
  Style::Chunky(c, Shape::Circle({66, 15}, 7), Paint::Hex(0xFFD93B), puff);
  // Eyes with arched brows, rosy cheeks, the red nose and a wide smile.
  for (float x : {50.0f, 78.0f}) {
    c.Fill(Shape::Ellipse({x, 74}, {5, 7}), Style::Ink());
    // The highlight shifts right in both eyes instead of being mirrored, as if lit from one side.
    c.Fill(Shape::Circle({x + 1.5f, 71.5f}, 1.8f), kWhite);
    // 90 degrees is straight up, so 50 to 130 is a short arch above the eye, peaking at y = 72 -
    // 10 = 62.
    c.Fill(Shape::Arc({x, 72}, 10, 50, 130, 3.5f), Style::Ink());
    // Moves each cheek outward from the middle: x = 50 gives 42 and x = 78 gives 86.
    c.Fill(Shape::Circle({x < 64 ? x - 8 : x + 8, 92}, 6), Paint::Hex(0xFF7FA8, 0.55f));
  }
  // Angles run counter-clockwise, so 205 to 335 passes through 270, the bottom of the circle, and
  // the arc curves up at its ends as a smile.
  Style::Inked(c, Shape::Arc({64, 88}, 19, 205, 335, 7), Paint::Hex(0xE8283A), 2.5f);
  Style::Chunky(c, Shape::Circle({64, 86}, 10), Paint::Hex(0xFF3B3B), {.outline = 3, .lip = 2});
}

void DrawLock(Canvas& c) {
  // The half circle ends at x = 56 - 22 = 34 and 56 + 22 = 78, exactly where the two straight legs
  // begin. The legs run down to y = 64, past the top of the lock's body at 56, so the body must be
  // painted afterwards to hide their ends.
  const Shape shackle = Shape::Arc({56, 48}, 22, 0, 180, 12) | Shape::Capsule({34, 48}, {34, 64}, 12) |
                        Shape::Capsule({78, 48}, {78, 64}, 12);
  Style::Chunky(c, shackle, Paint::Hex(0xC3CCDA), {.outline = 5, .lip = 0, .shadow = false});
  Style::Chunky(c, Shape::RoundedBox({20, 56}, {92, 104}, 14), kGold, {.outline = 5, .lip = 6});
  const glm::vec4 hole = Paint::Shade(kGold, -0.6f);
  c.Fill(Shape::Circle({56, 72}, 7) | Shape::Polygon({{52, 74}, {60, 74}, {62, 88}, {50, 88}}).Offset(1), hole);
}

// The garage's car item: a side view painted white, so the item's tint is the car's colour (and
// black its locked silhouette); the wheels and windows stay darker than the body.
void DrawGarageCar(Canvas& c) {
  // The cabin's base at y = 54 dips below the top of the lower body at 52, so the union has no gap
  // between them.
  const Shape body = Shape::RoundedBox({14, 52}, {194, 94}, 16) | Shape::Polygon({{56, 54}, {78, 20}, {142, 20}, {166, 54}}).Offset(4);
  Style::Chunky(c, body, kWhite, {.outline = 5, .lip = 6});
  const glm::vec4 glass(0.72f, 0.74f, 0.8f, 1);
  // The two panes stop at x = 108 and start again at 116, leaving an 8-pixel pillar of body
  // colour.
  c.Fill(Shape::Polygon({{68, 52}, {84, 28}, {108, 28}, {108, 52}}), glass);
  c.Fill(Shape::Polygon({{116, 52}, {116, 28}, {138, 28}, {154, 52}}), glass);
  // The wheels are centred on the body's bottom edge, y = 94, and painted over it, so half of each
  // hangs below.
  for (float x : {54.0f, 154.0f}) {
    Style::Chunky(c, Shape::Circle({x, 94}, 19), Paint::Hex(0x2A2A33), {.outline = 4, .lip = 0, .shadow = false, .gloss = false});
    c.Fill(Shape::Circle({x, 94}, 8), Paint::Hex(0xC3CCDA));
  }
}

// A colour swatch (tinted with its car's colour) and the ring that marks the chosen one.
void DrawSwatch(Canvas& c) { Style::Chunky(c, Shape::Circle({52, 48}, 36), kWhite, {.outline = 5, .lip = 5, .gloss = true}); }
// The radius of 48, against the swatch's 36, leaves space for the swatch to show inside the ring.
void DrawSwatchRing(Canvas& c) { c.Fill(Shape::Circle({56, 56}, 48).Outline(8), kWhite); }

void DrawArrow(Canvas& c) {
  const Shape head = Shape::Polygon({{56, 12}, {98, 58}, {14, 58}}).Offset(4);
  // The shaft starts at y = 50, above the head's base at 58, which buries its rounded upper
  // corners inside the head.
  const Shape shaft = Shape::RoundedBox({36, 50}, {76, 110}, 8);
  Style::Chunky(c, head | shaft, Paint::Hex(0xFFD23F), {.outline = 6, .lip = 7});
}

void DrawAdvert(Canvas& c) {
  Style::Chunky(c, Shape::RoundedBox({8, 6}, {64, 46}, 11), kWhite, {.outline = 4, .lip = 4, .gloss = false});
  c.Fill(Shape::Polygon({{30, 15}, {30, 33}, {45, 24}}).Offset(2.5f), Paint::Hex(0x9B3DF0));
}

void DrawHand(Canvas& c) {
  // The palm, the long pointing finger, three short curled fingers and the thumb become one
  // silhouette. The union loses the borders between the fingers, which the ink lines below put
  // back roughly midway between neighbouring finger centres: 51.5 lies between 44 and 58.
  const Shape hand = Shape::RoundedBox({30, 68}, {92, 126}, 22) | Shape::Capsule({44, 78}, {44, 22}, 22) |
                     Shape::Capsule({58, 70}, {58, 82}, 20) | Shape::Capsule({72, 72}, {72, 84}, 20) |
                     Shape::Capsule({84, 76}, {85, 90}, 18) | Shape::Capsule({35, 106}, {20, 82}, 20);
  Style::Chunky(c, hand, kWhite, {.outline = 5, .lip = 4, .gloss = false});
  for (float x : {51.5f, 65.5f, 79.0f}) c.Fill(Shape::Capsule({x, 60}, {x, 76}, 3), Style::Ink());
  // Starts at y = 120, above the palm's lower edge at 126, so the cuff covers the end of the hand.
  Style::Chunky(c, Shape::RoundedBox({34, 120}, {88, 136}, 6), Paint::Hex(0x3FA9FF), {.outline = 4, .lip = 3});
}

void DrawSwipe(Canvas& c) {
  // Mirrored about x = 80, the middle of the 160-pixel canvas. The bar runs 4 pixels past the base
  // of each arrowhead (36 against 40) to join them without a seam.
  const Shape arrows = Shape::RoundedBox({36, 27}, {124, 45}, 6) |
                       Shape::Polygon({{13, 36}, {40, 10}, {40, 62}}).Offset(3) |
                       Shape::Polygon({{147, 36}, {120, 10}, {120, 62}}).Offset(3);
  Style::Chunky(c, arrows, kWhite, {.outline = 5, .lip = 4, .gloss = false});
}

// Returned as a shape, not painted, so that the sound icons can join their waves or cross to it
// before outlining. Its right edge near x = 53 leaves the rest of the canvas for that mark.
Shape Speaker() {
  return Shape::RoundedBox({14, 36}, {34, 60}, 4) | Shape::Polygon({{28, 38}, {52, 18}, {52, 78}, {28, 58}}).Offset(1);
}

Shape Phone() { return Shape::RoundedBox({33, 14}, {63, 80}, 8); }

void DrawPhone(Canvas& c) {
  Style::Chunky(c, Phone(), kWhite, {.outline = 4.5f, .lip = 3, .gloss = false});
  c.Fill(Shape::RoundedBox({38, 21}, {58, 66}, 3), Paint::Hex(0x3FA9FF));
  c.Fill(Shape::Circle({48, 72}, 2.5f), Style::Ink());
}

const ChunkyLook kGlyph{.outline = 4.5f, .lip = 3, .gloss = false};

void DrawGear(Canvas& c) {
  const glm::vec2 centre(48, 47);
  // Each tooth is the same box above the centre, turned in 45 degree steps. It reaches down to y =
  // 26, past the disc's top at 47 - 27 = 20, so it stays attached. The hole is cut last, from the
  // finished union.
  Shape gear = Shape::Circle(centre, 27);
  for (int i = 0; i < 8; ++i)
    gear = gear | Shape::RoundedBox({42, 9}, {54, 26}, 3).Rotate(45.0f * static_cast<float>(i), centre);
  Style::Chunky(c, gear - Shape::Circle(centre, 11), Paint::Hex(0xE3E9F2), {.outline = 4.5f, .lip = 4});
}

void DrawClose(Canvas& c) {
  Style::Chunky(c, Shape::Circle({40, 37}, 29), Paint::Hex(0xFF4B4B), {.outline = 4, .lip = 5});
  c.Fill(Shape::Capsule({30, 25}, {50, 45}, 9) | Shape::Capsule({50, 25}, {30, 45}, 9), kWhite);
}

// A head and shoulders: the player, on the personalised-advert switch.
Shape Person() {
  // The shoulders are a large circle, spanning y = 54 to 118, cut off at 80 by the box: a domed
  // top with a flat base.
  return Shape::Circle({46, 30}, 15) | (Shape::Circle({46, 86}, 32) & Shape::RoundedBox({12, 50}, {80, 80}, 6));
}

void DrawPersonOn(Canvas& c) {
  Style::Chunky(c, Person(), kWhite, kGlyph);
  Style::Chunky(c, Shape::Circle({78, 64}, 16), Paint::Hex(0x3BD94F), {.outline = 4, .lip = 2, .gloss = false});
  c.Fill(Shape::Polyline({{70, 64}, {76, 70}, {86, 57}}, 5), kWhite);
}

void DrawPersonOff(Canvas& c) {
  Style::Chunky(c, Person(), kWhite, kGlyph);
  // Painted as a separate shape because a union would melt the white bar into the white figure.
  Style::Chunky(c, Shape::Capsule({18, 82}, {86, 16}, 8), kWhite, kGlyph);
}

// A switch's track with its knob: on, the knob sits right with a check mark; off, it sits left
// and holds a hollow ring. The state reads from the knob's side and mark, not only the colour.
void DrawSwitch(Canvas& c, bool on) {
  const Shape track = Shape::RoundedBox({12, 12}, {160, 84}, 36);
  Style::Chunky(c, track, on ? Paint::Hex(0x3BD94F) : Paint::Hex(0x8D97AE), {.outline = 4.5f, .lip = 4, .gloss = false});
  // The two positions lie 38 pixels either side of the track's middle, x = 86. The marks are
  // placed relative to the knob, so they follow it.
  const glm::vec2 knob(on ? 124 : 48, 46);
  Style::Chunky(c, Shape::Circle(knob, 28), kWhite, {.outline = 4, .lip = 3, .shadow = false, .gloss = false});
  if (on)
    c.Fill(Shape::Polyline({knob + glm::vec2(-12, 0), knob + glm::vec2(-3, 9), knob + glm::vec2(13, -9)}, 7),
           Paint::Hex(0x2FA83F));
  else
    c.Fill(Shape::Circle(knob, 12).Outline(6), Paint::Hex(0x6B7590));
}

void DrawBin(Canvas& c) {
  const Shape lid = Shape::RoundedBox({18, 22}, {86, 34}, 5) | Shape::RoundedBox({40, 12}, {64, 26}, 5);
  // Growing the can by 3 raises its top from y = 38 to 35, while the lid ends at 34, so the two
  // stay a pixel apart.
  const Shape can = Shape::Polygon({{24, 38}, {80, 38}, {74, 90}, {30, 90}}).Offset(3);
  Style::Chunky(c, lid | can, Paint::Hex(0xFF6B5B), {.outline = 4.5f, .lip = 4, .gloss = false});
  for (float x : {40.0f, 52.0f, 64.0f}) c.Fill(Shape::Capsule({x, 48}, {x, 80}, 5), Paint::Hex(0xB8322A));
}

void DrawDocument(Canvas& c) {
  // The slanted edge from (62, 12) to (80, 30) is the cut corner; the first text line, at y = 44,
  // starts below it.
  const Shape page = Shape::Polygon({{22, 12}, {62, 12}, {80, 30}, {80, 88}, {22, 88}}).Offset(2);
  Style::Chunky(c, page, kWhite, kGlyph);
  for (float y : {44.0f, 58.0f, 72.0f}) c.Fill(Shape::Capsule({34, y}, {68, y}, 5), Paint::Hex(0x8D97AE));
}

void DrawShield(Canvas& c) {
  // Symmetric about x = 52, half the 104-pixel width, so points have to be moved in pairs.
  const Shape shield = Shape::Polygon({{52, 12}, {86, 25}, {82, 58}, {52, 90}, {22, 58}, {18, 25}}).Offset(2);
  Style::Chunky(c, shield, Paint::Hex(0x3FA9FF), kGlyph);
  c.Fill(Shape::Polyline({{37, 50}, {48, 61}, {67, 38}}, 8), kWhite);
}

}  // namespace

void AddIconSprites(SpriteBook& book) {
  book.Add({"Coin", 96, 96, std::nullopt, DrawCoin});
  book.Add({"ClownHead", 128, 136, std::nullopt, DrawClownHead});
  book.Add({"Lock", 112, 120, std::nullopt, DrawLock});
  book.Add({"Arrow", 112, 130, std::nullopt, DrawArrow});
  book.Add({"Garage/Car", 208, 130, std::nullopt, DrawGarageCar});
  book.Add({"Garage/Swatch", 104, 108, std::nullopt, DrawSwatch});
  book.Add({"Garage/SwatchRing", 112, 112, std::nullopt, DrawSwatchRing});
  book.Add({"Ad/Play", 72, 60, std::nullopt, DrawAdvert});
  book.Add({"Guide/Hand", 112, 150, std::nullopt, DrawHand});
  book.Add({"Guide/Swipe", 160, 82, std::nullopt, DrawSwipe});
  book.Add({"Icon/SoundOn", 96, 96, std::nullopt, [](Canvas& c) {
              // Angle 0 points right, so ranges around it open away from the speaker. Both waves
              // share a centre and differ only in radius and slight spread.
              Style::Chunky(c, Speaker() | Shape::Arc({50, 48}, 16, -45, 45, 7) | Shape::Arc({50, 48}, 30, -48, 48, 7),
                            kWhite, kGlyph);
            }});
  book.Add({"Icon/SoundOff", 96, 96, std::nullopt, [](Canvas& c) {
              const Shape cross = Shape::Capsule({62, 36}, {84, 60}, 8) | Shape::Capsule({84, 36}, {62, 60}, 8);
              Style::Chunky(c, Speaker() | cross, kWhite, kGlyph);
            }});
  book.Add({"Icon/VibrateOn", 96, 96, std::nullopt, [](Canvas& c) {
              const std::vector<glm::vec2> left{{22, 28}, {15, 38}, {23, 48}, {15, 58}, {22, 68}};
              std::vector<glm::vec2> right;
              // Mirrors the left zigzag across the 96-pixel canvas: x = 22 becomes 74. The 96 must
              // match the width registered above.
              for (glm::vec2 p : left) right.push_back({96 - p.x, p.y});
              Style::Chunky(c, Shape::Polyline(left, 5) | Shape::Polyline(right, 5), kWhite, kGlyph);
              DrawPhone(c);
            }});
  book.Add({"Icon/VibrateOff", 96, 96, std::nullopt, [](Canvas& c) {
              DrawPhone(c);
              // Follows the phone so that the strike crosses over it.
              Style::Chunky(c, Shape::Capsule({16, 80}, {80, 14}, 8), kWhite, kGlyph);
            }});
  book.Add({"Icon/PersonalAdsOn", 104, 108, std::nullopt, DrawPersonOn});
  book.Add({"Icon/PersonalAdsOff", 104, 108, std::nullopt, DrawPersonOff});
  // The lambdas fix the state, since the book's callback receives only the canvas.
  book.Add({"Toggle/On", 172, 104, std::nullopt, [](Canvas& c) { DrawSwitch(c, true); }});
  book.Add({"Toggle/Off", 172, 104, std::nullopt, [](Canvas& c) { DrawSwitch(c, false); }});
  book.Add({"Icon/Erase", 104, 108, std::nullopt, DrawBin});
  book.Add({"Icon/Document", 104, 108, std::nullopt, DrawDocument});
  book.Add({"Icon/Shield", 104, 108, std::nullopt, DrawShield});
  book.Add({"Icon/Gear", 96, 100, std::nullopt, DrawGear});
  book.Add({"Icon/Close", 80, 80, std::nullopt, DrawClose});
  book.Add({"Icon/Check", 72, 68, std::nullopt, [](Canvas& c) {
              Style::Chunky(c, Shape::Polyline({{17, 32}, {29, 45}, {55, 16}}, 13), Paint::Hex(0x3BD94F),
                            {.outline = 4, .lip = 4});
            }});
  book.Add(
      {"Icon/Star", 96, 100, std::nullopt, [](Canvas& c) {
         Style::Chunky(c, Shape::Star({48, 48}, 38, 17, 5).Offset(3), Paint::Hex(0xFFD23F), {.outline = 5, .lip = 6});
       }});
}

}  // namespace spritemaker
