// MarkerLayout::Separate on a 1080 x 1920 canvas (y up) with a top panel, a banner and a side
// button to keep clear of.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/widgets/MarkerLayout.h"

namespace {

using engine::ui::UiRect;

constexpr float kGap = 12;
const UiRect kCanvas{{0, 0}, {1080, 1920}};
const UiRect kTopPanel{{90, 1574}, {990, 1880}};
const UiRect kBanner{{190, 1205}, {890, 1355}};
const UiRect kSideButton{{895, 585}, {1045, 735}};
const std::vector<UiRect> kFixed = {kTopPanel, kBanner, kSideButton};
constexpr glm::bvec2 kAcross{true, false};
constexpr glm::bvec2 kUpDown{false, true};

// One unit in the last place more than a marker's 188: arrows on their way out come out of
// the canvas sums a bit longer or shorter than they are.
const float kLonger = std::nextafter(188.0f, 200.0f);

UiRect Box(float x, float y, float w = 188, float h = 188) { return {{x, y}, {x + w, y + h}}; }

bool SameBits(const UiRect& a, const UiRect& b) {
  return a.min.x == b.min.x && a.min.y == b.min.y && a.max.x == b.max.x && a.max.y == b.max.y;
}

bool Overlap(const UiRect& a, const UiRect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

TEST(MarkerLayout, MarkersEndClearOfThePanelsAndOfEachOtherAlongTheirEdges) {
  struct Case {
    const char* what;
    std::vector<UiRect> markers;
    std::vector<glm::bvec2> slide;
    std::vector<UiRect> expected;
  };
  const Case cases[] = {
      {"a top marker steps down under the top panel", {Box(476, 1732)}, {kAcross}, {Box(476, 1374)}},
      {"two top markers side by side", {Box(476, 1732), Box(500, 1732)}, {kAcross, kAcross},
       {Box(476, 1374), Box(676, 1374)}},
      {"a side marker slides off the button", {Box(892, 600)}, {kUpDown}, {Box(892, 747)}},
      {"three side markers stack along the edge, each to the nearest free spot", {Box(892, 200), Box(892, 210), Box(892, 220)}, {kUpDown, kUpDown, kUpDown},
       {Box(892, 200), Box(892, 0), Box(892, 747)}},
      {"a bottom marker stays where it is", {Box(400, 0)}, {kAcross}, {Box(400, 0)}},
      {"a full bottom row starts a second row above it",
       {Box(0, 0), Box(200, 0), Box(400, 0), Box(600, 0), Box(800, 0), Box(500, 0)},
       {kAcross, kAcross, kAcross, kAcross, kAcross, kAcross},
       {Box(0, 0), Box(200, 0), Box(400, 0), Box(600, 0), Box(800, 0), Box(500, 200)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<UiRect> placed = c.markers;
    MarkerLayout::Separate(placed, c.slide, kFixed, kCanvas, kGap);
    ASSERT_EQ(placed.size(), c.expected.size());
    for (size_t i = 0; i < placed.size(); ++i) {
      EXPECT_NEAR(placed[i].min.x, c.expected[i].min.x, 1e-3f) << i;
      EXPECT_NEAR(placed[i].min.y, c.expected[i].min.y, 1e-3f) << i;
      for (const UiRect& f : kFixed) EXPECT_FALSE(Overlap(placed[i], f)) << i;
      for (size_t j = 0; j < i; ++j) EXPECT_FALSE(Overlap(placed[i], placed[j])) << i << " and " << j;
    }
  }
}

// A layout remembers the rows it found full, so later markers asking for one try only what was
// taken since; the spots must be the ones a search of every row afresh gives, to the last bit.
// Where each moved marker's corner ends (the others stay exactly where they were), as the
// layout gave them before it remembered anything.
TEST(MarkerLayout, CrowdedEdgesPutEveryMarkerOnItsExactSpot) {
  struct Spot {
    size_t marker;
    glm::vec2 min;
  };
  struct Case {
    const char* what;
    std::vector<UiRect> markers;
    glm::bvec2 slide;
    std::vector<UiRect> fixed;
    std::vector<Spot> moved;
  };
  std::vector<UiRect> left, bottom, below, poking;
  for (int i = 0; i < 26; ++i) left.push_back(Box(0, 874.5f + 0.25f * static_cast<float>(i % 4), 188, i % 3 == 0 ? kLonger : 188));
  for (int i = 0; i < 18; ++i) bottom.push_back(Box(446 + 0.125f * static_cast<float>(i), 0, i % 2 ? kLonger : 188));
  for (float y : {-40.0f, -40.0f, -40.0f, -40.0f, 100.0f}) below.push_back(Box(0, y));
  for (int i = 0; i < 5; ++i) poking.push_back(Box(-40, 0, i == 3 ? kLonger : 188));
  const Case cases[] = {
      {"more markers than the left edge's three rows hold: the rest stay put", left, kUpDown, kFixed,
       {{1, {0, 674.5f}}, {2, {0, 474.5f}}, {3, {0, 1367}}, {4, {0, 274.5f}}, {5, {0, 74.5f}}, {6, {200, 875}},
        {7, {200, 675}}, {8, {200, 475}}, {9, {200, 1367}}, {10, {200, 275}}, {11, {200, 75}}, {12, {400, 874.5f}},
        {13, {400, 674.5f}}, {14, {400, 474.5f}}, {15, {400, 1367}}, {16, {400, 274.5f}}, {17, {400, 74.5f}}}},
      {"more markers than the bottom's three rows hold", bottom, kAcross, kFixed,
       {{1, {646, 0}}, {2, {246, 0}}, {3, {846, 0}}, {4, {46, 0}}, {5, {446.625f, 200}}, {6, {646.625f, 200}},
        {7, {246.625f, 200}}, {8, {846.625f, 200}}, {9, {46.625f, 200}}, {10, {447.25f, 400}}, {11, {647.25f, 400}},
        {12, {247.25f, 400}}, {13, {47.25f, 400}}}},
      {"side markers starting below the canvas go to the nearest free ends", below, kUpDown, kFixed,
       {{0, {0, 1005}}, {1, {0, 805}}, {2, {0, 605}}, {3, {0, 405}}}},
      // The first has nothing to slide against and stays; its row is full for it, not for the
      // next one, which can stand beside it.
      {"bottom markers poking past the left side of an empty canvas", poking, kAcross, {},
       {{1, {160, 0}}, {2, {360, 0}}, {3, {560, 0}}, {4, {760, 0}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<UiRect> placed = c.markers;
    MarkerLayout::Separate(placed, std::vector<glm::bvec2>(placed.size(), c.slide), c.fixed, kCanvas, kGap);
    std::vector<UiRect> expected = c.markers;
    for (const Spot& s : c.moved) expected[s.marker] = {s.min, s.min + c.markers[s.marker].Size()};
    for (size_t i = 0; i < placed.size(); ++i) {
      EXPECT_EQ(placed[i].min.x, expected[i].min.x) << i;
      EXPECT_EQ(placed[i].min.y, expected[i].min.y) << i;
    }
  }
}

TEST(MarkerLayout, EachSideMarkerOfACrowdLandsWhereALayoutOfItAloneAmongThoseBeforeItPutsIt) {
  // Four kinds taking turns: left markers (the first ones starting below the canvas, with
  // nothing in their row yet), right ones on the side button, top ones and bottom ones, lengths
  // off by a last bit here and there. Only the side button is kept clear of, so the left rows
  // start out empty.
  const std::vector<UiRect> fixed = {kSideButton};
  std::vector<UiRect> markers;
  std::vector<glm::bvec2> slide;
  for (int i = 0; i < 60; ++i) {
    const float f = static_cast<float>(i);
    const float length = i < 12 || i % 3 ? 188 : kLonger;
    switch (i % 4) {
      case 0: markers.push_back(Box(0, i < 12 ? -40.0f : 874.5f + 0.25f * f, 188, length)); break;
      case 1: markers.push_back(Box(892, 600 + 0.5f * f, 188, length)); break;
      case 2: markers.push_back(Box(446 + 0.125f * f, 1732)); break;
      default: markers.push_back(Box(446 - 0.125f * f, 0, length)); break;
    }
    slide.push_back(i % 4 < 2 ? kUpDown : kAcross);
  }
  std::vector<UiRect> placed = markers;
  MarkerLayout::Separate(placed, slide, fixed, kCanvas, kGap);
  // A side marker does not step off anything first, so one laid out alone, with the fixed
  // panels and the markers placed before it to keep clear of, searches its rows afresh.
  int stayed = 0;
  for (size_t i = 0; i < markers.size(); ++i) {
    if (slide[i].x) continue;
    std::vector<UiRect> before = fixed;
    before.insert(before.end(), placed.begin(), placed.begin() + static_cast<std::ptrdiff_t>(i));
    std::vector<UiRect> alone = {markers[i]};
    MarkerLayout::Separate(alone, {slide[i]}, before, kCanvas, kGap);
    EXPECT_TRUE(SameBits(placed[i], alone[0])) << i;
    stayed += SameBits(placed[i], markers[i]);
  }
  EXPECT_GT(stayed, 5) << "the side rows overflow";
}

}  // namespace
