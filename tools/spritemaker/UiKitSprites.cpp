/*
 * Registers the kit's sprites in a SpriteBook, each as a name, a cell size, optional nine-slice
 * borders and a drawing lambda. Nothing is painted while registering: the lambdas run later, each
 * on a Canvas of its own cell's size. AddUiKitSprites is the only way in from outside and runs the
 * helpers in turn. Coordinates are cell pixels with y growing downward, and later fills cover
 * earlier ones, so the order inside a lambda is the layering.
 */
#include "tools/spritemaker/UiKitSprites.h"

#include <cmath>
#include <string>

#include "tools/spritemaker/SpriteBook.h"
#include "tools/spritemaker/Style.h"

namespace spritemaker {

namespace {

const glm::vec4 kWhite(1, 1, 1, 1);

// Buttons: one accent colour per action. The face is 116 wide with 30-pixel corners; the lip
// and shadow sit in the bottom border so any stretch keeps them.
void AddButton(SpriteBook& book, const std::string& name, uint32_t colour) {
  // The borders leave columns 40 to 88 and rows 40 to 80 to stretch. The slab's corners end at 36
  // from the left and 34 from the top, inside those borders, so a larger radius needs larger
  // borders too.
  book.Add({"Button/" + name, 128, 136, Border{40, 40, 40, 56}, [colour](Canvas& c) {
              Style::Slab(c, {6, 4}, {122, 124}, 30, Paint::Hex(colour), 12);
            }});
}

void AddPanels(SpriteBook& book) {
  book.Add({"Panel/Light", 128, 128, Border{44, 44, 44, 52}, [](Canvas& c) {
              Style::Slab(c, {6, 4}, {122, 120}, 32, Paint::Hex(0xFBFCFF), 8);
            }});
  book.Add({"Panel/Header", 160, 96, Border{40, 32, 40, 48}, [](Canvas& c) {
              Style::Slab(c, {6, 4}, {154, 82}, 24, Paint::Hex(0xFF9F1C), 10);
            }});
  book.Add({"Panel/Dark", 128, 128, Border{36, 36, 36, 36}, [](Canvas& c) {
              const Shape box = Shape::RoundedBox({4, 4}, {124, 124}, 28);
              c.Fill(box, Paint::Hex(0x1D2550, 0.84f));
              // Subtracting the box shrunk by 3 leaves a 3-pixel rim inside the edge, so the panel
              // does not grow.
              c.Fill(box - box.Offset(-3), Paint::Hex(0x6272C0, 0.9f));
            }});
  book.Add({"Panel/Inset", 96, 96, Border{28, 28, 28, 28}, [](Canvas& c) {
              const Shape box = Shape::RoundedBox({4, 4}, {92, 92}, 20);
              c.Fill(box, Paint::Hex(0xDDE5F3));
              // Taking away the same box moved 5 pixels down leaves a strip along the top edge,
              // which reads as shade inside a recess.
              c.Fill(box - box.Translate({0, 5}), Paint::Hex(0x9CADCC, 0.8f));
            }});
}

// Bars are pills: they stretch along their length; across, only their widest row repeats, so a
// taller bar gets straight sides.
void AddBars(SpriteBook& book) {
  // The box is 38 high with radius 18, so it has its full width only from y 20 to 22. Borders of
  // 21 and 22 in a height of 44 leave just row 21 to repeat.
  book.Add({"Bar/Track", 64, 44, Border{22, 21, 22, 22}, [](Canvas& c) {
              const Shape box = Shape::RoundedBox({2, 2}, {62, 40}, 18);
              c.Fill(box, glm::vec4(glm::vec3(Style::Ink()), 0.8f));
              c.Fill(box - box.Translate({0, 4}), glm::vec4(0, 0, 0, 0.3f));
              c.Fill(box - box.Translate({0, -2}), glm::vec4(1, 1, 1, 0.18f));
            }});
  const auto fill = [](uint32_t top, uint32_t bottom) {
    // Both colours are copied, since the parameters of the outer call are gone when the sprite is
    // drawn.
    return [top, bottom](Canvas& c) {
      const Shape box = Shape::RoundedBox({2, 2}, {54, 34}, 16);
      c.Fill(box, Paint::Vertical(Paint::Hex(top), Paint::Hex(bottom), 2, 34));
      c.Fill(box - box.Translate({0, -5}), Paint::Shade(Paint::Hex(bottom), -0.25f));
      c.Fill(Shape::RoundedBox({8, 6}, {48, 14}, 4), glm::vec4(1, 1, 1, 0.45f));
    };
  };
  // Radius 16 on a height of 32 gives round ends, widest at y 18; 36 - 18 - 17 leaves the one row
  // there to stretch.
  book.Add({"Bar/Fill", 56, 36, Border{18, 18, 18, 17}, fill(0xFFE45C, 0xFFAA1D)});
  book.Add({"Bar/FillGreen", 56, 36, Border{18, 18, 18, 17}, fill(0x8CF26A, 0x2FC145)});
}

// White shapes meant to be tinted: rings, discs, glows, the sunburst behind rewards.
void AddTintables(SpriteBook& book) {
  // The box overshoots the cell by a pixel on each side so that the edge pixels are fully covered.
  // The closing true marks the sprite as solid, which exempts it from the cut-off check.
  book.Add({"White", 4, 4, std::nullopt,
            [](Canvas& c) {
              c.Fill(Shape::RoundedBox({-1, -1}, {5, 5}, 0), kWhite);
            },
            true});
  book.Add({"Circle", 64, 64, std::nullopt, [](Canvas& c) { c.Fill(Shape::Circle({32, 32}, 30), kWhite); }});
  book.Add({"Ring", 128, 128, std::nullopt, [](Canvas& c) {
              c.Fill(Shape::Circle({64, 64}, 54).Outline(14), kWhite);
            }});
  book.Add({"Glow", 128, 128, std::nullopt, [](Canvas& c) {
              // The gradient reaches zero alpha at the disc's own radius, so no rim shows.
              c.Fill(Shape::Circle({64, 64}, 63), Paint::Radial(kWhite, glm::vec4(1, 1, 1, 0), {64, 64}, 63));
            }});
  book.Add({"Rays", 256, 256, std::nullopt, [](Canvas& c) {
              const glm::vec2 centre(128, 128);
              for (int i = 0; i < 12; ++i) {
                const float a = static_cast<float>(i) * 30.0f * 3.14159265f / 180.0f;
                // Half a ray's angle: each ray is 15 degrees wide and they start 30 apart, so gaps
                // equal rays. Ray 1 spans 22.5 to 37.5 degrees.
                const float half = 7.5f * 3.14159265f / 180.0f;
                const glm::vec2 left = centre + 140.0f * glm::vec2(std::cos(a - half), std::sin(a - half));
                const glm::vec2 right = centre + 140.0f * glm::vec2(std::cos(a + half), std::sin(a + half));
                // The triangle's far side lies about 138.8 from the centre (140 * cos 7.5°),
                // beyond the circle of 126, so the circle alone shapes the tip.
                const Shape ray = Shape::Polygon({centre, left, right}) & Shape::Circle(centre, 126);
                c.Fill(ray, Paint::Radial(glm::vec4(1, 1, 1, 0.9f), glm::vec4(1, 1, 1, 0), centre, 126));
              }
            }});
}

void AddStageDots(SpriteBook& book) {
  book.Add({"StageDot/Done", 64, 64, std::nullopt, [](Canvas& c) {
              Style::Chunky(c, Shape::Circle({32, 28}, 22), Paint::Hex(0x3BD94F), {.outline = 4, .lip = 4});
              c.Fill(Shape::Polyline({{22, 27}, {29, 34}, {42, 20}}, 7), kWhite);
            }});
  book.Add({"StageDot/Current", 80, 80, std::nullopt, [](Canvas& c) {
              // The halo goes down first so that the dot covers its middle.
              c.Fill(Shape::Circle({40, 39}, 38),
                     Paint::Radial(glm::vec4(1, 0.95f, 0.6f, 0.9f), glm::vec4(1, 0.9f, 0.4f, 0), {40, 39}, 38));
              Style::Chunky(c, Shape::Circle({40, 37}, 25), Paint::Hex(0xFFC928), {.outline = 5, .lip = 5});
              c.Fill(Shape::Circle({40, 34}, 10), kWhite);
            }});
  book.Add({"StageDot/Todo", 64, 64, std::nullopt, [](Canvas& c) {
              const glm::vec4 grey = Paint::Hex(0xB9C4DA);
              Style::Chunky(c, Shape::Circle({32, 31}, 19), grey, {.outline = 4, .lip = 3, .gloss = false});
              c.Fill(Shape::Circle({32, 29}, 7), Paint::Shade(grey, -0.25f));
            }});
  book.Add({"StageDot/Link", 40, 16, Border{8, 8, 8, 7}, [](Canvas& c) {
              Style::Inked(c, Shape::RoundedBox({4, 5}, {36, 11}, 3), Paint::Hex(0xF2F5FB), 2.5f);
            }});
}

void AddBadge(SpriteBook& book, const std::string& name, uint32_t colour) {
  book.Add({"Badge/" + name, 56, 56, std::nullopt, [colour](Canvas& c) {
              // One disc grown twice and painted from large to small: radii 26, 23 and 19 leave a
              // 3-pixel ink ring around a 4-pixel white one. The largest still clears the 56-pixel
              // cell, by 1 pixel at the top.
              const Shape disc = Shape::Circle({28, 27}, 19);
              c.Fill(disc.Offset(7), Style::Ink());
              c.Fill(disc.Offset(4), kWhite);
              c.Fill(disc, Paint::Vertical(Paint::Shade(Paint::Hex(colour), 0.2f), Paint::Hex(colour), 8, 46));
              c.Fill(Shape::Ellipse({28, 17}, {11, 5}), glm::vec4(1, 1, 1, 0.4f));
            }});
}

}  // namespace

void AddUiKitSprites(SpriteBook& book) {
  AddButton(book, "Green", 0x3BD94F);
  AddButton(book, "Purple", 0xA259FF);
  AddButton(book, "Red", 0xFF4B4B);
  AddButton(book, "Neutral", 0xEEF2F8);
  AddPanels(book);
  AddBars(book);
  AddTintables(book);
  AddStageDots(book);
  AddBadge(book, "Green", 0x2FD25A);
  AddBadge(book, "Red", 0xFF3B3B);
}

}  // namespace spritemaker
