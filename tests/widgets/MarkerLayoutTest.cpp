// MarkerLayout::Separate on a 1080 x 1920 canvas (y up) with a top panel, a banner and a side
// button to keep clear of.
#include <gtest/gtest.h>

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

UiRect Box(float x, float y) { return {{x, y}, {x + 188, y + 188}}; }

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

}  // namespace
