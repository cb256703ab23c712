#pragma once
// A label: UTF-8 text in a TrueType font (DejaVu Sans unless `font` names another
// "Fonts/..." resource), `fontSize` canvas units high (the em size), in the Graphic's colour
// with alpha, aligned in its rect, wrapped or run on, truncated or run on (TextLayout.h). The
// glyphs come from the font's glyph texture at the screen's pixel size. A missing font is
// logged once, naming the package that brings it, and the text draws nothing.
//
// The text's mesh is one quad per drawn glyph; mesh modifiers on the same object see it as
// described in VertexHelper.h.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/TextAnchor.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextWrapMode.h"

namespace engine::ui {

class Font;

class Text : public Graphic {
 public:
  static constexpr const char* kDefaultFont = "Fonts/DejaVuSans";

  std::string text;
  std::string font = kDefaultFont;
  int fontSize = 40;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  float lineSpacing = 1.0f;

  static void DeclareFields(Fields<Text>& f) {
    DeclareGraphicFields(f);
    f.Add("text", &Text::text);
    f.Add("font", &Text::font);
    f.Add("fontSize", &Text::fontSize);
    f.Add("alignment", &Text::alignment);
    f.Add("horizontalOverflow", &Text::horizontalOverflow);
    f.Add("verticalOverflow", &Text::verticalOverflow);
    f.Add("lineSpacing", &Text::lineSpacing);
  }

  // The font, or null when it is missing.
  const Font* GetFont();
  // The size glyphs are drawn at: fontSize in screen pixels for the canvas's current scale.
  int PixelSize() const;
  std::shared_ptr<const Texture> MainTexture() const override;

 protected:
  void PopulateMesh(VertexHelper& vh, const UiRect& rect) override;

 private:
  // Everything the glyph quads depend on; they are laid out again only when it changes.
  struct LayoutKey {
    std::string text;
    const Font* font = nullptr;
    uint32_t fontGeneration = 0;
    int pixelSize = 0;
    float unitsPerPixel = 0;
    UiRect rect;
    TextAnchor alignment{};
    HorizontalWrapMode horizontal{};
    VerticalWrapMode vertical{};
    float lineSpacing = 0;
    glm::u8vec4 color{0};
    bool operator==(const LayoutKey& o) const;
  };
  LayoutKey KeyFor(const UiRect& rect) const;

  // The font and font-texture generation the last build sampled; a change is a material change.
  void NoticeMaterial(const Font& font);

  std::shared_ptr<const Font> font_;
  const Font* sampledFont_ = nullptr;
  uint32_t sampledGeneration_ = 0;
  std::string resolvedFont_;
  bool resolved_ = false;
  LayoutKey laidOut_;
  std::vector<TextLayout::Quad> quads_;
};

}  // namespace engine::ui
