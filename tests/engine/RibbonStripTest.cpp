// The strip geometry of ground ribbons: quads between joined neighbours with shared, mitred
// edges, points merged closer than the spacing, breaks, the fade, expiry and the ring of
// fixed capacity.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/RibbonStrip.h"

namespace {

using engine::RibbonQuad;
using engine::RibbonStrip;

constexpr float kWidth = 0.2f;
constexpr float kHalf = kWidth / 2;
const RibbonStrip::Settings kSettings{kWidth, 0.15f, 4, 2};

std::vector<RibbonQuad> QuadsOf(const RibbonStrip& strip, double now = 0) {
  std::vector<RibbonQuad> out;
  strip.Quads(now, [&](const RibbonQuad& q) { out.push_back(q); });
  return out;
}

void ExpectNear(const glm::vec3& got, const glm::vec3& want) {
  EXPECT_NEAR(got.x, want.x, 1e-4f);
  EXPECT_NEAR(got.y, want.y, 1e-4f);
  EXPECT_NEAR(got.z, want.z, 1e-4f);
}

TEST(RibbonStrip, NeighbouringQuadsShareAMitredEdgeAtATurn) {
  RibbonStrip strip(16, kSettings);
  strip.Add({0, 0, 0}, 0);
  strip.Add({0, 0, 1}, 0);
  strip.Add({1, 0, 1}, 0);
  const auto quads = QuadsOf(strip);
  ASSERT_EQ(quads.size(), 2u);
  // The straight end lies square across the direction of travel (+z: right is +x).
  ExpectNear(quads[0].olderLeft, {-kHalf, 0, 0});
  ExpectNear(quads[0].olderRight, {kHalf, 0, 0});
  // The right-angle turn: both quads end on the same mitre, reaching out on the diagonal.
  ExpectNear(quads[0].newerLeft, quads[1].olderLeft);
  ExpectNear(quads[0].newerRight, quads[1].olderRight);
  ExpectNear(quads[1].olderLeft, {-kHalf, 0, 1 + kHalf});
  ExpectNear(quads[1].olderRight, {kHalf, 0, 1 - kHalf});
  ExpectNear(quads[1].newerRight, {1, 0, 1 - kHalf});
}

TEST(RibbonStrip, ASharpReversalKeepsItsCornersWithinTwoHalfWidths) {
  RibbonStrip strip(16, kSettings);
  strip.Add({0, 0, 0}, 0);
  strip.Add({0, 0, 1}, 0);
  strip.Add({0.2f, 0, 0}, 0);
  const auto quads = QuadsOf(strip);
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_LE(glm::distance(quads[1].olderLeft, glm::vec3(0, 0, 1)), 2 * kHalf + 1e-4f);
}

TEST(RibbonStrip, PointsCloserThanTheSpacingMoveTheNewestPoint) {
  RibbonStrip strip(16, kSettings);
  strip.Add({0, 0, 0}, 0);
  strip.Add({0, 0, 0.05f}, 0.1);
  strip.Add({0, 0, 0.1f}, 0.2);
  EXPECT_EQ(strip.Count(), 2);
  auto quads = QuadsOf(strip, 0.2);
  ASSERT_EQ(quads.size(), 1u);
  ExpectNear((quads[0].newerLeft + quads[0].newerRight) * 0.5f, {0, 0, 0.1f});
  strip.Add({0, 0, 0.3f}, 0.3);
  EXPECT_EQ(strip.Count(), 3);
  EXPECT_EQ(QuadsOf(strip, 0.3).size(), 2u);
}

TEST(RibbonStrip, ABreakLeavesAGapUntilTheNextRunHasTwoPoints) {
  RibbonStrip strip(16, kSettings);
  strip.Add({0, 0, 0}, 0);
  strip.Add({0, 0, 1}, 0);
  strip.Break();
  strip.Add({0, 0, 2}, 0);
  EXPECT_EQ(QuadsOf(strip).size(), 1u) << "no quad across the break";
  strip.Add({0, 0, 3}, 0);
  const auto quads = QuadsOf(strip);
  ASSERT_EQ(quads.size(), 2u);
  ExpectNear(quads[1].olderLeft, {-kHalf, 0, 2});
  // The end before the break is square too: nothing after it bends it.
  ExpectNear(quads[0].newerRight, {kHalf, 0, 1});
}

TEST(RibbonStrip, PointsFadeOverTheEndOfTheirLifetimeAndThenExpire) {
  struct Case {
    double age;
    float alpha;
  };
  // lifetime 4, fade 2: full until 2 s, then down to nothing at 4 s.
  for (const Case c : {Case{0, 1}, Case{1.5, 1}, Case{3, 0.5f}, Case{3.5, 0.25f}}) {
    SCOPED_TRACE(c.age);
    RibbonStrip strip(16, kSettings);
    strip.Add({0, 0, 0}, 0);
    strip.Add({0, 0, 1}, 1);
    const auto quads = QuadsOf(strip, c.age);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_NEAR(quads[0].olderAlpha, c.alpha, 1e-4f);
    EXPECT_GE(quads[0].newerAlpha, quads[0].olderAlpha) << "the newer end is never fainter";
  }
  RibbonStrip strip(16, kSettings);
  strip.Add({0, 0, 0}, 0);
  strip.Add({0, 0, 1}, 1);
  strip.Expire(4);
  EXPECT_EQ(strip.Count(), 1);
  EXPECT_TRUE(QuadsOf(strip, 4).empty());
  strip.Expire(5);
  EXPECT_EQ(strip.Count(), 0);
  strip.Add({0, 0, 2}, 5);
  strip.Add({0, 0, 3}, 5);
  const auto quads = QuadsOf(strip, 5);
  ASSERT_EQ(quads.size(), 1u) << "a ribbon laid after everything expired starts afresh";
  ExpectNear(quads[0].olderLeft, {-kHalf, 0, 2});
}

TEST(RibbonStrip, AFullRingDropsItsOldestPointsAndNeverJoinsAcrossTheWrap) {
  RibbonStrip strip(4, kSettings);
  for (int i = 0; i < 10; ++i) strip.Add({0, 0, static_cast<float>(i)}, i);
  EXPECT_EQ(strip.Count(), 4);
  const auto quads = QuadsOf(strip, 9);
  ASSERT_EQ(quads.size(), 3u);
  ExpectNear(quads[0].olderLeft, {-kHalf, 0, 6});
  ExpectNear(quads[2].newerRight, {kHalf, 0, 9});
  // A break that wraps round the ring stays a break.
  strip.Break();
  strip.Add({5, 0, 0}, 10);
  strip.Add({5, 0, 1}, 10);
  EXPECT_EQ(QuadsOf(strip, 10).size(), 2u);
}

}  // namespace
