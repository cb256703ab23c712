// 3-D text layout, without a GL device.
#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "engine/render/TextGeometry.h"

using namespace engine;

namespace {

// Each anchor is checked through the mesh bounds alone, without knowing the glyph shapes: wherever
// the anchor puts the block, the origin must lie at the matching fraction of its width and height.
TEST(TextGeometry, TheAnchorPointSitsAtTheOriginAndSizeIsTheCapitalHeight) {
  struct Case {
    TextAnchor anchor;
    glm::vec2 expect;  // where the origin is in the block: 0 left/bottom, 0.5 middle, 1 right/top
  };
  const Case cases[] = {{TextAnchor::UpperLeft, {0, 1}},     {TextAnchor::MiddleCenter, {0.5f, 0.5f}},
                        {TextAnchor::LowerRight, {1, 0}},    {TextAnchor::LowerCenter, {0.5f, 0}},
                        {TextAnchor::MiddleLeft, {0, 0.5f}}, {TextAnchor::UpperRight, {1, 1}}};
  for (const Case& c : cases) {
    TextStyle style;
    style.capHeight = 2;
    style.depth = 0.5f;
    style.anchor = c.anchor;
    const Mesh m(TextGeometry::Build("HI", style));
    const MeshBounds& b = m.Bounds();
    const glm::vec2 size(b.max - b.min);
    // The distance from the block's lower left corner to the origin, as a fraction of its size: a
    // block from x = -1 to x = 3 gives 1 / 4 = 0.25.
    const glm::vec2 origin = -glm::vec2(b.min) / size;
    const char* name = NamedEnum<TextAnchor>::Name(c.anchor);
    EXPECT_NEAR(origin.x, c.expect.x, 0.06f) << name;
    EXPECT_NEAR(origin.y, c.expect.y, 0.06f) << name;
    EXPECT_NEAR(size.y, 2, 0.25f) << name << ": capitals are capHeight tall (plus the stroke's boldening)";
    EXPECT_FLOAT_EQ(b.min.z, 0) << name;
    EXPECT_FLOAT_EQ(b.max.z, 0.5f) << name;
  }
}

TEST(TextGeometry, LinesStackDownwardsAndEmptyTextHasNoTriangles) {
  TextStyle style;
  style.anchor = TextAnchor::UpperLeft;
  const Mesh one(TextGeometry::Build("A", style));
  const Mesh two(TextGeometry::Build("A\nA", style));
  // The upper anchor pins the top of the block, so a further line may only lower the bottom edge.
  EXPECT_FLOAT_EQ(two.Bounds().max.y, one.Bounds().max.y);
  EXPECT_LT(two.Bounds().min.y, one.Bounds().min.y - 1) << "the second line is below the first";
  EXPECT_EQ(two.IndexCount(), 2 * one.IndexCount());
  EXPECT_TRUE(TextGeometry::Build("", style).indices.empty());
  // Changed only after both meshes are built, so they keep the style's default depth for the
  // comparison below.
  style.depth = 0;
  EXPECT_EQ(TextGeometry::Build("A", style).indices.size() * 6, one.Data().indices.size()) << "flat: fronts only";
}

}  // namespace
