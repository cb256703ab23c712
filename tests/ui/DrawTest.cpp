// Offscreen frames of controls checked by their pixels: fills, sprites, slices, draw order,
// hidden objects, masks and text. The canvas's reference size equals the window, so canvas
// units are pixels.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "tests/ui/UiOffscreen.h"

namespace {

using engine::ui::FillMethod;
using engine::ui::Image;
using engine::ui::ImageType;

constexpr glm::u8vec4 kRed{255, 0, 0, 255};

// min is the lower-left corner, measured from the parent's when one is given; y grows upward.
Image* AddImage(UiOffscreen& app, const std::string& name, glm::vec2 min, glm::vec2 size, glm::vec4 color,
                engine::GameObject* parent = nullptr) {
  auto* image = app.AddRect(name, min, size, parent)->AddComponent<Image>();
  image->color = color;
  return image;
}

// The image spans 10 to 90 on both axes, so a horizontal quarter ends at x = 30: 28 is filled and
// 32 is not. Points keep two or more pixels off the edges, out of reach of rounding there.
struct FillCase {
  const char* what;
  FillMethod method;
  float amount;
  std::vector<glm::ivec2> filled;  // pixels of the 80 x 80 image at (10, 10)
  std::vector<glm::ivec2> empty;
};

TEST(UiDraw, FillAmountsShowThePartTheyName) {
  const FillCase cases[] = {
      {"horizontal quarter", FillMethod::Horizontal, 0.25f, {{12, 50}, {28, 20}}, {{32, 50}, {80, 50}}},
      {"horizontal above 1 shows full", FillMethod::Horizontal, 1.7f, {{12, 50}, {88, 80}}, {{92, 50}}},
      {"horizontal below 0 shows nothing", FillMethod::Horizontal, -0.3f, {}, {{12, 50}, {50, 50}}},
      {"vertical half", FillMethod::Vertical, 0.5f, {{50, 12}, {20, 48}}, {{50, 52}, {50, 88}}},
      // Clockwise from straight up: a quarter is the top-right quadrant.
      {"radial quarter", FillMethod::Radial360, 0.25f, {{70, 70}, {52, 85}}, {{70, 30}, {30, 30}, {30, 70}, {48, 85}}},
      {"radial three quarters", FillMethod::Radial360, 0.75f, {{70, 70}, {70, 30}, {30, 30}}, {{30, 70}, {48, 85}}},
  };
  // One app and one image serve all cases, so a change of method or amount must also show in the
  // very next frame.
  UiOffscreen app;
  ASSERT_TRUE(app.Started());
  Image* image = AddImage(app, "Fill", {10, 10}, {80, 80}, glm::vec4(1, 0, 0, 1));
  image->imageType = ImageType::Filled;
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.what);
    image->fillMethod = c.method;
    image->fillAmount = c.amount;
    // engine::Image is the picture read back from the frame; the unqualified Image in these tests
    // is the UI control.
    const engine::Image frame = app.RenderFrame();
    for (glm::ivec2 p : c.filled) EXPECT_TRUE(NearColor(frame.Pixel(p.x, p.y), kRed)) << p.x << "," << p.y;
    for (glm::ivec2 p : c.empty) EXPECT_TRUE(NearColor(frame.Pixel(p.x, p.y), UiOffscreen::kClear)) << p.x << "," << p.y;
  }
}

TEST(UiDraw, SpritesComeFromTheAtlasAndSlicedOnesKeepTheirCorners) {
  UiOffscreen app({400, 300});
  ASSERT_TRUE(app.Started());
  // Button/Purple at its own size (128 x 136, border 40 left and right, 40 top, 56 bottom), and
  // sliced to almost twice its width and height.
  Image* native = AddImage(app, "Native", {10, 10}, {128, 136}, glm::vec4(1));
  native->sprite = "Button/Purple";
  // The sliced image reaches x = 390 and y = 282, which is why this test asks for a window of 400
  // x 300.
  Image* sliced = AddImage(app, "Sliced", {150, 10}, {240, 272}, glm::vec4(1));
  sliced->sprite = "Button/Purple";
  sliced->imageType = ImageType::Sliced;
  Image* green = AddImage(app, "Green", {20, 200}, {60, 60}, glm::vec4(1));
  green->sprite = "Button/Green";
  const engine::Image frame = app.RenderFrame();
  // Both points are image centres: 20 + 30 and 200 + 30, then 150 + 120 and 10 + 136. Comparing
  // channels with a margin avoids tying the test to exact shades in the atlas.
  const glm::u8vec4 g = frame.Pixel(50, 230), p = frame.Pixel(270, 146);
  EXPECT_GT(g.y, g.x + 60) << "the green button is green";
  EXPECT_GT(g.y, g.z + 60);
  EXPECT_GT(p.z, p.y + 60) << "the purple button is purple";
  EXPECT_GT(p.x, p.y + 30);
  // Mismatches are summed over 3200 pairs so that a wrong corner gives one failure.
  int differing = 0;
  for (int dy = 0; dy < 40; ++dy)
    for (int dx = 0; dx < 40; ++dx) {
      // Bottom-left and top-right corners, pixel for pixel.
      differing += !NearColor(frame.Pixel(10 + dx, 10 + dy), frame.Pixel(150 + dx, 10 + dy));
      // Top-right corners start 40 pixels in from the far edges: 138 - 40 = 98 and 146 - 40 = 106
      // in the native image, 390 - 40 = 350 and 282 - 40 = 242 in the sliced one.
      differing += !NearColor(frame.Pixel(98 + dx, 106 + dy), frame.Pixel(350 + dx, 242 + dy));
    }
  EXPECT_EQ(differing, 0) << "the corners keep the sprite's own size";
}

TEST(UiDraw, LaterChildrenDrawOverEarlierOnesAndHiddenOnesAreNotDrawn) {
  UiOffscreen app;
  ASSERT_TRUE(app.Started());
  AddImage(app, "Under", {10, 10}, {60, 60}, glm::vec4(1, 0, 0, 1));
  Image* over = AddImage(app, "Over", {40, 40}, {60, 60}, glm::vec4(0, 0, 1, 1));
  // (50, 50) lies in both images, (20, 20) only in Under and (90, 90) only in Over.
  engine::Image frame = app.RenderFrame();
  EXPECT_TRUE(NearColor(frame.Pixel(50, 50), {0, 0, 255, 255}));
  EXPECT_TRUE(NearColor(frame.Pixel(20, 20), kRed));
  over->transform().SetAsFirstSibling();
  frame = app.RenderFrame();
  EXPECT_TRUE(NearColor(frame.Pixel(50, 50), kRed)) << "now drawn first, so under";
  over->gameObject().SetActive(false);
  frame = app.RenderFrame();
  EXPECT_TRUE(NearColor(frame.Pixel(90, 90), UiOffscreen::kClear)) << "hidden";
  // Switched back on first, so that the disabled component alone explains the empty pixel.
  over->gameObject().SetActive(true);
  over->SetEnabled(false);
  frame = app.RenderFrame();
  EXPECT_TRUE(NearColor(frame.Pixel(90, 90), UiOffscreen::kClear)) << "disabled graphic";
  app.CanvasObject().SetActive(false);
  frame = app.RenderFrame();
  EXPECT_TRUE(NearColor(frame.Pixel(20, 20), UiOffscreen::kClear)) << "hidden screen";
}

TEST(UiDraw, RectMaskCutsItsChildrenAndColourAlphaBlends) {
  UiOffscreen app;
  ASSERT_TRUE(app.Started());
  Image* viewport = AddImage(app, "Viewport", {20, 20}, {40, 40}, glm::vec4(0, 0, 0, 0));
  viewport->gameObject().AddComponent<engine::ui::RectMask>();
  AddImage(app, "Content", {-10, 10}, {100, 20}, glm::vec4(0, 1, 0, 0.5f), &viewport->gameObject());
  // Content covers x 10 to 110 and y 30 to 50, the mask x 20 to 60. Both clear points therefore
  // lie on the content, and only the mask can keep them empty.
  const engine::Image frame = app.RenderFrame();
  EXPECT_TRUE(NearColor(frame.Pixel(40, 40), {0, 128, 0, 255}, 10)) << "half-transparent green over black";
  EXPECT_TRUE(NearColor(frame.Pixel(15, 40), UiOffscreen::kClear)) << "left of the mask";
  EXPECT_TRUE(NearColor(frame.Pixel(70, 40), UiOffscreen::kClear)) << "right of the mask";
}

// Yellow text at 80 pixels, centred on a 200 x 100 label.
engine::ui::Text* AddYellowText(UiOffscreen& app, const char* content) {
  // The label starts at the corner and fills a window of 200 x 100, the size both callers use, so
  // the text is centred in the frame.
  auto* text = app.AddRect("Label", {0, 0}, {200, 100})->AddComponent<engine::ui::Text>();
  text->text = content;
  text->fontSize = 80;
  text->color = glm::vec4(1, 1, 0, 1);
  text->alignment = engine::TextAnchor::MiddleCenter;
  return text;
}

TEST(UiDraw, TextDrawsItsGlyphsInItsColour) {
  UiOffscreen app({200, 100});
  ASSERT_TRUE(app.Started());
  auto* text = AddYellowText(app, "HH");
  engine::Image frame = app.RenderFrame();
  int yellow = 0, other = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) {
      const glm::u8vec4 c = frame.Pixel(x, y);
      // Blends of yellow and black have no blue, so a pixel that is neither and has blue above 20
      // is a wrong colour.
      if (NearColor(c, {255, 255, 0, 255}, 10)) ++yellow;
      else if (!NearColor(c, UiOffscreen::kClear, 10) && c.z > 20) ++other;
    }
  EXPECT_GT(yellow, 600) << "two capital H strokes at 80 pixels";
  EXPECT_EQ(other, 0) << "edges blend yellow into black, never another colour";
  EXPECT_TRUE(NearColor(frame.Pixel(100, 5), UiOffscreen::kClear)) << "centred: nothing at the bottom edge";
  text->color.w = 0;
  frame = app.RenderFrame();
  EXPECT_TRUE(NearColor(frame.Pixel(100, 50), UiOffscreen::kClear)) << "fully transparent text";
}

// The font's glyph page is one texture changed in place: glyphs first needed after the page was
// drawn (and uploaded) reach the GPU with the next frame.
TEST(UiDraw, GlyphsNeededAfterThePageWasDrawnShowInTheNextFrame) {
  UiOffscreen app({200, 100});
  ASSERT_TRUE(app.Started());
  auto* text = AddYellowText(app, "HH");
  auto yellowPixels = [](const engine::Image& frame) {
    int yellow = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 200; ++x) yellow += NearColor(frame.Pixel(x, y), {255, 255, 0, 255}, 10);
    return yellow;
  };
  // This frame has to draw and upload the page before the text changes; otherwise the new glyphs
  // would be there at the first upload and the later change would go untested.
  ASSERT_GT(yellowPixels(app.RenderFrame()), 600);
  const auto page = text->MainTexture();
  text->text = "MW";  // glyphs the page does not hold yet
  EXPECT_GT(yellowPixels(app.RenderFrame()), 600);
  EXPECT_EQ(text->MainTexture(), page) << "the same page, not a copy per change";
}

}  // namespace
