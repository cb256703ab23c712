#pragma once
// One straight line under a text, drawn as an extra quad of the text's own mesh: from the
// bottom-left corner of the first glyph to the bottom-right corner of the last, LineOffset below
// the mean of their bottoms and LineThickness thick. The quad samples the middle of the "*"
// glyph in the font texture (a solid patch of ink), so it draws in the text's colour with the
// text's material. A text without a font gets no underline: the component removes itself.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/MeshModifier.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiVertex.h"

class Underline : public engine::Component, public engine::ui::MeshModifier {
 public:
  static constexpr char32_t kInkGlyph = U'*';
  static constexpr const char* kNoFontWarning = "Text.font is null";
  static constexpr const char* kNoGlyphWarning = "GetCharacterInfo failed";

  float LineOffset = 1;
  float LineThickness = 2;
  engine::Handle<engine::ui::Text> text;

  static void DeclareFields(engine::Fields<Underline>& f) {
    f.Add("LineOffset", &Underline::LineOffset);
    f.Add("LineThickness", &Underline::LineThickness);
  }

  void Awake() override;
  void OnDestroy() override;
  void ModifyMesh(engine::ui::VertexHelper& vh) override;

 private:
  // Puts the "*" glyph into the font texture at the text's size.
  void RequestInkGlyph();
  // The middle of the "*" glyph's rectangle in the font texture, or (0, 0) when the font cannot
  // report it.
  glm::vec2 InkUv();

  static std::vector<engine::ui::UiVertex> verts;  // scratch copy of the text's vertex stream
  static std::array<engine::ui::UiVertex, 4> data;  // scratch quad
};
