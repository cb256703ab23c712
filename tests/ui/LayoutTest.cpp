/*
 * Checks that the anchors, pivot, position and size of a RectTransform give the right rectangle,
 * in screen pixels and in canvas units. The parameterised test sets a screen size, fills in one
 * rect under the canvas and compares its edges with the row's pixels. The other tests keep the
 * fixture's 1080 x 1920 screen, where a canvas unit is one pixel, and nest rects to see how a
 * parent's place, scale and turn carry down. No test here runs a frame: rects are read straight
 * after the fields are set.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/UiFixture.h"

namespace {

using engine::ui::RectTransform;

struct LayoutCase {
  const char* name;
  glm::ivec2 screen;
  // sizeDelta is added to the span between the anchors, so it is the whole size where they meet
  // and a margin where they are apart. In the bottom stretch row the width is 1080 - 60 = 1020
  // units, from 30 to 1050; at a scale of 1440 / 1080 that is 40 to 1400 pixels.
  glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  glm::vec2 expectMin, expectMax;  // screen pixels
};

// Portrait at a third of the reference, the reference itself, and a tall phone (scaled by
// width, canvas taller than the reference); then a landscape window (scaled by height).
const LayoutCase kCases[] = {
    {"centre 360x640", {360, 640}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 150}, {130, 295}, {230, 345}},
    {"centre 1080x1920", {1080, 1920}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 150}, {390, 885}, {690, 1035}},
    {"centre 1440x3200", {1440, 3200}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 150}, {520, 1500}, {920, 1700}},
    {"top-right corner 360x640", {360, 640}, {1, 1}, {1, 1}, {1, 1}, {-30, -60}, {120, 90}, {310, 590}, {350, 620}},
    {"top-right corner 1440x3200", {1440, 3200}, {1, 1}, {1, 1}, {1, 1}, {-30, -60}, {120, 90}, {1240, 3000}, {1400, 3120}},
    {"bottom stretch 1440x3200", {1440, 3200}, {0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {-60, 200}, {40, 53.333f}, {1400, 320}},
    {"full stretch 1920x1080", {1920, 1080}, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0}, {1920, 1080}},
    {"right edge 1920x1080", {1920, 1080}, {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {200, 200}, {1807.5f, 483.75f}, {1920, 596.25f}},
};

// GoogleTest prints a failing parameter through this, so the message shows the row's name instead
// of raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class Layout : public UiFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(Layout, AnchoredRectLandsOnExpectedPixels) {
  const LayoutCase& c = GetParam();
  // Replaces the fixture's screen size. At 1920 x 1080 the scale is 1080 / 1920 = 0.5625, so the
  // 200 unit square of the right edge row is 112.5 pixels wide and starts at 1920 - 112.5 =
  // 1807.5.
  engine::Input::SetScreenSize(c.screen);
  auto* rt = scene().CreateObject("Panel", &canvasObject->transform())->AddComponent<RectTransform>();
  rt->anchorMin = c.anchorMin;
  rt->anchorMax = c.anchorMax;
  rt->pivot = c.pivot;
  rt->anchoredPosition = c.anchoredPosition;
  rt->sizeDelta = c.sizeDelta;
  const engine::ui::UiRect r = rt->ScreenRect();
  EXPECT_NEAR(r.min.x, c.expectMin.x, 0.01f);
  EXPECT_NEAR(r.min.y, c.expectMin.y, 0.01f);
  EXPECT_NEAR(r.max.x, c.expectMax.x, 0.01f);
  EXPECT_NEAR(r.max.y, c.expectMax.y, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Sizes, Layout, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string n = info.param.name;
  // Test names may hold only letters, digits and underscores, so "centre 360x640" becomes
  // centre_360x640. Rows must still differ after this, since parameter names have to be unique.
  for (char& ch : n)
    if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
});

TEST_F(UiFixture, ChildRectIsPlacedInsideItsParentAndScaledAboutItsPivot) {
  engine::GameObject* panel = AddRect(canvasObject, "Panel", {100, 200}, {400, 300});
  auto* child = scene().CreateObject("Child", &panel->transform())->AddComponent<RectTransform>();
  child->anchorMin = child->anchorMax = {1, 1};  // parent's top-right corner
  child->pivot = {0.5f, 0.5f};
  child->sizeDelta = {100, 50};
  child->transform().SetLocalScale({2, 2, 1});
  // The anchor corner is (100 + 400, 200 + 300) = (500, 500). Doubled about its middle, the 100 x
  // 50 child reaches 100 units to either side and 50 up and down.
  const engine::ui::UiRect r = child->CanvasRect();
  EXPECT_EQ(r.min, glm::vec2(400, 450));
  EXPECT_EQ(r.max, glm::vec2(600, 550));
}

TEST_F(UiFixture, TurnedRectIsHitInsideItsTurnedShapeAndTurnsItsChildren) {
  // A 400 x 100 bar centred at (540, 960), turned a quarter turn: now 100 wide and 400 high.
  engine::GameObject* bar = AddRect(canvasObject, "Bar", {340, 910}, {400, 100});
  auto* rt = bar->GetComponent<RectTransform>();
  // anchoredPosition places the pivot, so the two change together: the unturned bar still covers x
  // 340..740, y 910..1010, but now turns about its middle.
  rt->pivot = {0.5f, 0.5f};
  rt->anchoredPosition = {540, 960};
  bar->transform().SetLocalEulerAngles({0, 0, 90});
  EXPECT_TRUE(rt->ContainsScreenPoint({540, 1140}));
  EXPECT_FALSE(rt->ContainsScreenPoint({700, 960})) << "where the unturned bar would have been";
  const engine::ui::UiRect bounds = rt->CanvasRect();
  EXPECT_NEAR(bounds.min.x, 490, 0.01f);
  EXPECT_NEAR(bounds.max.y, 1160, 0.01f);
  // A child at the bar's right end follows it to the top.
  engine::GameObject* tip = AddRect(bar, "Tip", {380, 40}, {20, 20});
  // The tip's centre is 190 units right of the bar's pivot; the quarter turn makes that 190 up, so
  // y is 960 + 190 = 1150.
  const engine::ui::UiRect t = tip->GetComponent<RectTransform>()->CanvasRect();
  EXPECT_NEAR((t.min.x + t.max.x) / 2, 540, 0.01f);
  EXPECT_NEAR((t.min.y + t.max.y) / 2, 1150, 0.01f);
}

TEST_F(UiFixture, ChildrenLaidOutInTheirParentsSpaceGetTheirCanvasRectsToTheLastBit) {
  // A turned, scaled panel on an odd spot, so every step of the parent's part rounds.
  engine::GameObject* panel = AddRect(canvasObject, "Panel", {101.3f, 207.7f}, {433.1f, 311.9f});
  panel->transform().SetLocalEulerAngles({0, 0, 17});
  panel->transform().SetLocalScale({1.3f, 0.7f, 1});
  struct Child {
    const char* what;
    glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    float turn, scale;
  };
  const Child children[] = {
      {"an edge arrow on its way out", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-224.653336f, 507.999756f}, {188, 188}, 0, 1},
      {"a stretched child", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0.1f, -0.3f}, {-10.7f, -20.3f}, 0, 1},
      {"a turned and scaled corner child", {1, 0}, {1, 0}, {1, 0}, {-30.25f, 40.5f}, {120.3f, 90.9f}, 33, 0.7f},
  };
  // Taken once, after the panel's turn and scale are set, and shared by all the children below.
  const RectTransform::ChildSpace space = panel->GetComponent<RectTransform>()->SpaceOfChildren();
  for (const Child& c : children) {
    SCOPED_TRACE(c.what);
    engine::GameObject* o = scene().CreateObject(c.what, &panel->transform());
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = c.anchorMin;
    rt->anchorMax = c.anchorMax;
    rt->pivot = c.pivot;
    rt->anchoredPosition = c.anchoredPosition;
    rt->sizeDelta = c.sizeDelta;
    o->transform().SetLocalEulerAngles({0, 0, c.turn});
    o->transform().SetLocalScale({c.scale, c.scale, 1});
    const engine::ui::UiRect own = rt->CanvasRect(), inSpace = rt->CanvasRect(space);
    EXPECT_EQ(inSpace.min, own.min);
    EXPECT_EQ(inSpace.max, own.max);
    // A grandchild is not in the panel's space: it gets its own rect, not one as the panel's child.
    auto* grandchild = AddRect(o, "Grandchild", {7.5f, 3.25f}, {20, 30})->GetComponent<RectTransform>();
    const engine::ui::UiRect deeper = grandchild->CanvasRect(space), deeperOwn = grandchild->CanvasRect();
    EXPECT_EQ(deeper.min, deeperOwn.min);
    EXPECT_EQ(deeper.max, deeperOwn.max);
  }
}

}  // namespace
