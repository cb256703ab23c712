// The underline: one quad under a text from the first glyph's left edge to the last glyph's
// right edge, sampling the inked middle of the "*" glyph; a text without a font loses the
// component with a warning; the text is laid out afresh one frame after the underline starts.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CharacterInfo.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/VertexHelper.h"
#include "game/widgets/Underline.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/UiFixture.h"

namespace {

using engine::ui::Text;
using engine::ui::UiVertex;
using engine::ui::VertexHelper;

class Underlines : public UiFixture {
 protected:
  // Set before any text is made, because fonts are loaded from these roots.
  Underlines() { engine::Resources::SetRoots({DD_CONTENT_DIR, DD_GENERATED_CONTENT_DIR}); }
  // The resource cache and its errors are shared by the whole process; clearing them keeps a font
  // that failed to load here out of other tests.
  ~Underlines() override {
    engine::Resources::ClearErrors();
    engine::Resources::ClearCache();
  }
  Text* AddText(const std::string& s, const std::string& font = Text::kDefaultFont) {
    Text* t = AddRect(canvasObject, "Text", {100, 100}, {700, 400})->AddComponent<Text>();
    t->text = s;
    t->font = font;
    t->fontSize = 60;
    t->color = {0.2f, 0.6f, 1.0f, 1.0f};
    return t;
  }
};

TEST_F(Underlines, OneLineFromTheFirstGlyphToTheLastAtTheMeanOfTheirBottoms) {
  struct Case {
    const char* text;
    size_t glyphs;
  };
  // One glyph; and two lines, where the first and the last glyph sit on different base lines.
  for (const Case& c : {Case{"A", 1}, Case{"Go\nfar", 5}, Case{"NO THANKS", 8}}) {
    SCOPED_TRACE(c.text);
    Text* t = AddText(c.text);
    // Measured before the underline is added, as the reference for its edges. Line breaks and
    // spaces make no quad, so "Go\nfar" has 5.
    const std::vector<QuadBox> plain = TextQuads(*t);
    ASSERT_EQ(plain.size(), c.glyphs);
    auto* line = t->gameObject().AddComponent<Underline>();
    line->LineOffset = 3;
    line->LineThickness = 4;
    std::vector<UiVertex> quad;
    const std::vector<QuadBox> drawn = TextQuads(*t, &quad);
    ASSERT_EQ(drawn.size(), c.glyphs + 1) << "one more quad";
    const QuadBox& under = drawn.back();
    EXPECT_FLOAT_EQ(under.min.x, plain.front().min.x);
    EXPECT_FLOAT_EQ(under.max.x, plain.back().max.x);
    // The underline's top lies LineOffset below the mean of the two glyph bottoms, and its
    // thickness of 4 extends down from there.
    EXPECT_FLOAT_EQ(under.max.y, (plain.front().min.y + plain.back().min.y) / 2 - 3);
    EXPECT_FLOAT_EQ(under.max.y - under.min.y, 4.0f);

    engine::ui::CharacterInfo star;
    ASSERT_TRUE(t->GetFont()->GetCharacterInfo(U'*', star, t->PixelSize()));
    // The mean of the four corners is the glyph's centre whichever way round the glyph is stored
    // in the texture.
    const glm::vec2 middle = (star.uvBottomLeft + star.uvBottomRight + star.uvTopRight + star.uvTopLeft) / 4.0f;
    const engine::Texture& texture = *t->GetFont()->GetTexture();
    const glm::ivec2 texel(middle * glm::vec2(texture.Width(), texture.Height()));
    // Row times width plus column gives the pixel; times 4 plus 3 picks its alpha byte.
    EXPECT_GT(texture.Pixels()[(static_cast<size_t>(texel.y) * static_cast<size_t>(texture.Width()) + static_cast<size_t>(texel.x)) * 4 + 3], 200)
        << "the middle of the star glyph is inked";
    // All corners share one texture point, so the line is filled evenly and shows nothing of the
    // star's shape.
    for (const UiVertex& v : quad) {
      EXPECT_EQ(v.uv0, middle);
      EXPECT_EQ(v.color, t->DrawnColor8());
      EXPECT_EQ(v.position.z, 0.0f);
    }

    line->SetEnabled(false);
    EXPECT_EQ(TextQuads(*t).size(), c.glyphs) << "a disabled underline draws nothing";
    t->gameObject().SetActive(false);
  }
}

TEST_F(Underlines, AnEmptyTextGetsNoLine) {
  Text* t = AddText("");
  t->gameObject().AddComponent<Underline>();
  EXPECT_TRUE(TextQuads(*t).empty());
  t->text = " ";
  EXPECT_TRUE(TextQuads(*t).empty()) << "whitespace adds no glyph to underline";
}

TEST_F(Underlines, ATextWithoutAFontLosesTheUnderlineWithAWarning) {
  // Made before the component is added, because the warning is expected during that call and not
  // in a later frame.
  testing_support::LogCapture logs;
  Text* t = AddText("Hello", "Fonts/NoSuchFont");
  t->gameObject().AddComponent<Underline>();
  EXPECT_TRUE(logs.Contains(Underline::kNoFontWarning));
  Frame();
  EXPECT_EQ(t->GetComponent<Underline>(), nullptr) << "removed";
  t->font = Text::kDefaultFont;
  // The font is valid again, so an underline that had survived would show up as a sixth quad.
  EXPECT_EQ(TextQuads(*t).size(), 5u) << "the text alone, with no line";
}

TEST_F(Underlines, ARemovedUnderlineHearsNoMoreMaterialChanges) {
  Text* t = AddText("Go");
  auto* line = t->gameObject().AddComponent<Underline>();
  // Two glyphs and the line; after the removal the count must drop to 2.
  ASSERT_EQ(TextQuads(*t).size(), 3u);
  scene().Destroy(line);
  // The component is really gone only after this frame, and the font must change after that for
  // the test to mean anything.
  Frame();
  t->font = "Fonts/DejaVuSans-Bold";  // a material change: nothing may call into the gone component
  EXPECT_EQ(TextQuads(*t).size(), 2u);
}

TEST_F(Underlines, TheTextIsLaidOutAfreshOneFrameAfterTheUnderlineStarts) {
  Text* t = AddText("Go");
  // Building the quads clears the dirty mark, so a mark seen later can only come from the
  // underline.
  TextQuads(*t);
  t->gameObject().AddComponent<Underline>();
  // Adding the component does not mark the text at once; the request comes during the following
  // frame.
  EXPECT_FALSE(t->VerticesDirty());
  Frame();
  EXPECT_TRUE(t->VerticesDirty()) << "asked for in the next frame";
  TextQuads(*t);
  EXPECT_FALSE(t->VerticesDirty()) << "the build clears the mark";
}

}  // namespace
