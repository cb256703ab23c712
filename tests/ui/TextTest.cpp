// Text: UTF-8, layout in its rect (wrapping, alignment, truncation, overflow), the font's glyph
// rectangles, the mesh-modifier hook and a missing font. Headless: fonts and glyph textures
// need no graphics device. The screen is the reference size, so canvas units are pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/resources/Resources.h"
#include "engine/ui/Font.h"
#include "engine/ui/MeshModifier.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "engine/ui/VertexHelper.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/UiFixture.h"

namespace {

using engine::TextAnchor;
using engine::ui::Text;
using engine::ui::UiVertex;
using engine::ui::Utf8;
using engine::ui::VertexHelper;

TEST(Utf8, DecodesAndReplacesMalformedSequences) {
  struct Case {
    const char* what;
    std::string bytes;
    std::u32string expected;
  };
  // Each byte of a malformed sequence gives its own U+FFFD, so the cut-off E2 82 gives two, and
  // decoding goes on with the next good byte. The literals are split after \x80 because a
  // following "b" would be read as another hex digit.
  const Case cases[] = {
      {"ascii", "Go!", U"Go!"},
      {"two, three and four bytes", "\xC3\xAB\xE2\x82\xAC\xF0\x9F\x9A\x97", U"\u00EB\u20AC\U0001F697"},
      {"stray continuation byte", "a\x80" "b", U"a\uFFFD" "b"},
      {"cut-off sequence at the end", "a\xE2\x82", U"a\uFFFD\uFFFD"},
      {"overlong encoding", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
      {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
      {"above U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8::Decode(c.bytes), c.expected) << c.what;
}

// A text on the canvas with the real font, and its mesh as drawn.
class Texts : public UiFixture {
 protected:
  // Both content directories come from the build as macros; the real font is looked up under them.
  Texts() { engine::Resources::SetRoots({DD_CONTENT_DIR, DD_GENERATED_CONTENT_DIR}); }
  ~Texts() override {
    // Errors and cache belong to Resources, not to the fixture, so without this a missing font
    // reported in one test could affect the next.
    engine::Resources::ClearErrors();
    engine::Resources::ClearCache();
  }
  // The rect's bottom-left corner is always (100, 100), which the edge checks in the tests below
  // rely on.
  Text* AddText(const std::string& s, glm::vec2 size, int fontSize = 40) {
    Text* t = AddRect(canvasObject, "Text", {100, 100}, size)->AddComponent<Text>();
    t->text = s;
    t->fontSize = fontSize;
    return t;
  }
  // One entry per glyph quad: its corners' bounds.
  static std::set<float> Baselines(const std::vector<QuadBox>& boxes) {
    std::set<float> tops;  // capitals and lower case without ascenders share their top per line
    // Rounding merges tops that differ by a fraction of a unit, so one line of text gives one
    // entry.
    for (const QuadBox& b : boxes) tops.insert(std::round(b.max.y));
    return tops;
  }
};

TEST_F(Texts, OneQuadPerDrawnGlyphWhateverTheScript) {
  // Z o ë × 3 € and the replacement glyph for the broken byte; spaces take room but no quad.
  Text* t = AddText("Zo\xC3\xAB \xC3\x97" "3 \xE2\x82\xAC \xFF", {900, 200});
  EXPECT_EQ(TextQuads(*t).size(), 7u);
}

TEST_F(Texts, WrapsAtSpacesInsideTheRectAndRunsOnWhenAskedTo) {
  Text* t = AddText("DRIFT ROUND THE CROWD AND RUN THEM OVER", {300, 600});
  const std::vector<QuadBox> wrapped = TextQuads(*t);
  ASSERT_FALSE(wrapped.empty());
  // Counted as at least three because the exact breaks depend on the font's widths.
  EXPECT_GE(Baselines(wrapped).size(), 3u);
  for (const QuadBox& b : wrapped) {
    EXPECT_GE(b.min.x, 100 - 2.0f);
    EXPECT_LE(b.max.x, 400 + 2.0f) << "inside the rect's width (glyph padding aside)";
  }
  t->horizontalOverflow = engine::ui::HorizontalWrapMode::Overflow;
  const std::vector<QuadBox> runOn = TextQuads(*t);
  EXPECT_EQ(Baselines(runOn).size(), 1u);
  EXPECT_GT(runOn.back().max.x, 400.0f) << "one line, past the right edge";
  // Wrapping only moves glyphs to other lines; none may be lost or added at a break.
  EXPECT_EQ(runOn.size(), wrapped.size());
}

TEST_F(Texts, AWordWiderThanTheRectBreaksBetweenLetters) {
  // There is no space to break at, so wrapping has to fall back to splitting the word. The right
  // edge is 100 + 150 = 250.
  Text* t = AddText("WWWWWWWWWW", {150, 600});
  const std::vector<QuadBox> boxes = TextQuads(*t);
  EXPECT_EQ(boxes.size(), 10u);
  EXPECT_GE(Baselines(boxes).size(), 3u);
  for (const QuadBox& b : boxes) EXPECT_LE(b.max.x, 250 + 2.0f);
}

TEST_F(Texts, AlignsEachLineAndTheBlock) {
  // "HI" at 100 units in a rect from (100, 100) to (700, 500); gaps from the glyphs to the edges.
  Text* t = AddText("HI", {600, 400}, 100);
  // Returns the gaps as x left, y right, z top and w bottom. The mesh is built afresh on each
  // call, so the new alignment applies at once.
  const auto gaps = [&](TextAnchor anchor) {
    t->alignment = anchor;
    const std::vector<QuadBox> b = TextQuads(*t);
    EXPECT_EQ(b.size(), 2u);
    // With any other number of quads the indexing would be invalid, so the gaps become -1.
    return b.size() == 2 ? glm::vec4(b[0].min.x - 100, 700 - b[1].max.x, 500 - b[0].max.y, b[0].min.y - 100)
                         : glm::vec4(-1.0f);
  };
  const glm::vec4 upperLeft = gaps(TextAnchor::UpperLeft);
  EXPECT_NEAR(upperLeft.x, 0, 12) << "left";
  EXPECT_LT(upperLeft.z, 30) << "capitals just under the top (the ascent is above them)";
  const glm::vec4 lowerRight = gaps(TextAnchor::LowerRight);
  EXPECT_NEAR(lowerRight.y, 0, 12) << "right";
  EXPECT_NEAR(lowerRight.w, 24, 8) << "the base line sits the descent above the bottom";
  const glm::vec4 centre = gaps(TextAnchor::MiddleCenter);
  // Compares opposite gaps with each other, which needs no knowledge of the glyphs' size. Up and
  // down gets more room because the line is centred with its ascent and descent, not by the
  // capitals' ink.
  EXPECT_NEAR(centre.x, centre.y, 3) << "centred across";
  EXPECT_NEAR(centre.z, centre.w, 20) << "centred up and down";
}

TEST_F(Texts, TruncationLeavesOutLinesBelowTheRect) {
  Text* t = AddText("ONE\nTWO\nTHREE\nFOUR", {600, 100}, 40);  // a line is about 47 units high
  // Two lines take about 94 of the 100 units; a third would need about 141 and is left out whole.
  EXPECT_EQ(Baselines(TextQuads(*t)).size(), 2u);
  t->verticalOverflow = engine::ui::VerticalWrapMode::Overflow;
  EXPECT_EQ(Baselines(TextQuads(*t)).size(), 4u);
}

// What an underline widget does with a text's mesh: read the stream (six vertices per glyph),
// take the bottom-left corner of the first glyph (vertex 3) and the bottom-right corner of the
// last (vertex 2n/3 - 2 of n stream vertices), and add one quad under them that samples the
// middle of the "*" glyph.
class UnderlineProbe : public engine::Component, public engine::ui::MeshModifier {
 public:
  // The stream lists six vertices per quad (two triangles), while PopulateUIVertex indexes the
  // mesh's own four per quad, so the stream size has to be converted before it can serve as an
  // index.
  void ModifyMesh(VertexHelper& vh) override {
    std::vector<UiVertex> stream;
    vh.GetUIVertexStream(stream);
    streamSize = static_cast<int>(stream.size());
    // A text without glyphs has no first or last corner to read.
    if (vh.CurrentVertCount() <= 2) return;
    UiVertex first, last;
    vh.PopulateUIVertex(first, 3);
    // For 5 glyphs the stream has 30 vertices and 30 * 2 / 3 - 2 = 18. The last quad holds mesh
    // vertices 16 to 19, and 18 is its bottom-right corner.
    vh.PopulateUIVertex(last, streamSize * 2 / 3 - 2);
    // y points up: the line starts 1 unit below the mean of the two bottoms and is 2 units thick.
    const float y = (first.position.y + last.position.y) / 2, top = y - 1, bottom = top - 2;
    engine::ui::CharacterInfo star;
    auto* text = gameObject().GetComponent<Text>();
    // The star is asked for at the text's own pixel size, as glyph rectangles belong to one size.
    starFound = text->GetFont()->GetCharacterInfo(U'*', star, text->PixelSize());
    // The mean of all four corners is the middle of the glyph in whichever direction it is stored
    // in the texture.
    starUv = (star.uvBottomLeft + star.uvBottomRight + star.uvTopRight + star.uvTopLeft) / 4.0f;
    const glm::u8vec4 c = text->DrawnColor8();
    // The corners run top-left, top-right, bottom-right, bottom-left like the glyph quads, so
    // TextQuads reads the line like any other quad.
    vh.AddUIVertexQuad({UiVertex{{first.position.x, top, 0}, c, starUv}, UiVertex{{last.position.x, top, 0}, c, starUv},
                        UiVertex{{last.position.x, bottom, 0}, c, starUv}, UiVertex{{first.position.x, bottom, 0}, c, starUv}});
  }
  int streamSize = 0;
  bool starFound = false;
  glm::vec2 starUv{0.0f};
};

TEST_F(Texts, MeshModifierSeesSixVerticesPerGlyphInCornerOrderAndCanAddAnUnderline) {
  struct Case {
    const char* text;
    size_t glyphs;
  };
  // One glyph makes the first and last quad the same; five on two lines put them at different
  // heights. The line break itself adds no quad.
  for (const Case& c : {Case{"A", 1}, Case{"Go\nfar", 5}}) {
    SCOPED_TRACE(c.text);
    Text* t = AddText(c.text, {600, 300});
    auto* probe = t->gameObject().AddComponent<UnderlineProbe>();
    // The probe is off for this build, which gives the mesh without the line to compare with. It
    // must be on again before the next build.
    const std::vector<QuadBox> plain = [&] {
      probe->SetEnabled(false);
      std::vector<QuadBox> b = TextQuads(*t);
      probe->SetEnabled(true);
      return b;
    }();
    ASSERT_EQ(plain.size(), c.glyphs);
    const std::vector<QuadBox> withLine = TextQuads(*t);
    // The probe takes the stream before adding its quad, so the line is not counted.
    EXPECT_EQ(probe->streamSize, static_cast<int>(6 * c.glyphs));
    ASSERT_EQ(withLine.size(), c.glyphs + 1) << "the underline is one more quad";
    const QuadBox line = withLine.back();
    EXPECT_FLOAT_EQ(line.min.x, plain.front().min.x) << "from the first glyph's left edge";
    EXPECT_FLOAT_EQ(line.max.x, plain.back().max.x) << "to the last glyph's right edge";
    EXPECT_FLOAT_EQ(line.max.y, (plain.front().min.y + plain.back().min.y) / 2 - 1) << "under their mean bottom";
    EXPECT_FLOAT_EQ(line.max.y - line.min.y, 2.0f);
    EXPECT_TRUE(probe->starFound);
    const auto* font = t->GetFont();
    ASSERT_NE(font, nullptr);
    const engine::Texture& texture = *font->GetTexture();
    const glm::ivec2 texel(probe->starUv * glm::vec2(texture.Width(), texture.Height()));
    // Four bytes per texel, row by row; offset 3 is the alpha, which holds the glyph's coverage.
    EXPECT_GT(texture.Pixels()[(static_cast<size_t>(texel.y) * static_cast<size_t>(texture.Width()) + static_cast<size_t>(texel.x)) * 4 + 3], 200)
        << "the middle of the star glyph is inked";
    // Hides this case's text before the next one is added at the same place.
    t->gameObject().SetActive(false);
  }
}

TEST_F(Texts, AShadowIsACopyOfTheMeshDrawnFirstMovedAndInItsColour) {
  Text* t = AddText("Hi", {600, 300});
  t->color = glm::vec4(1, 1, 1, 0.5f);
  // Measured before the shadow is added, so it counts the text's own glyphs only.
  const std::vector<QuadBox> plain = TextQuads(*t);
  auto* shadow = t->gameObject().AddComponent<engine::ui::Shadow>();
  shadow->effectColor = glm::vec4(0, 0, 0, 0.8f);
  shadow->effectDistance = {3, -4};
  VertexHelper vh;
  t->BuildMesh(vh);
  std::vector<UiVertex> stream;
  vh.GetUIVertexStream(stream);
  ASSERT_EQ(stream.size(), 2 * 6 * plain.size());
  // The shadow's copy fills the first half of the stream and the text the second, so vertex i of
  // one pairs with vertex half + i of the other.
  const size_t half = stream.size() / 2;
  for (size_t i = 0; i < half; ++i) {
    EXPECT_EQ(glm::vec2(stream[i].position), glm::vec2(stream[half + i].position) + glm::vec2(3, -4));
    // 0.8 * 0.5 * 255 = 102; the text itself keeps 0.5 * 255, rounded to 128.
    EXPECT_EQ(stream[i].color, glm::u8vec4(0, 0, 0, 102)) << "0.8 of the text's own alpha 0.5";
    EXPECT_EQ(stream[half + i].color, glm::u8vec4(255, 255, 255, 128)) << "the text itself drawn after";
  }
}

TEST_F(Texts, AMissingFontIsReportedOnceWithThePackageAndDrawsNothing) {
  // Starts capturing before the text exists, so the first report cannot be missed.
  testing_support::LogCapture logs;
  Text* t = AddText("Hello", {600, 300});
  t->font = "Fonts/NoSuchFont";
  EXPECT_TRUE(TextQuads(*t).empty());
  // The second build looks for the missing font again and must not add another message, or a text
  // drawn every frame would flood the log.
  EXPECT_TRUE(TextQuads(*t).empty());
  const auto errors = logs.Errors();
  ASSERT_EQ(std::count_if(errors.begin(), errors.end(),
                          [](const std::string& e) { return e.find("fonts-dejavu-core") != std::string::npos; }),
            1);
  // The earlier failure must not stick to the text: changing the name is enough to get its five
  // glyphs.
  t->font = Text::kDefaultFont;
  EXPECT_EQ(TextQuads(*t).size(), 5u) << "naming the real font again draws";
}

}  // namespace
