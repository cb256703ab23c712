/*
 * Adds the line while the text's mesh is being built. Awake finds the text, requests the ink glyph
 * and schedules a rebuild for the next frame; ModifyMesh then measures the first and last glyph
 * quads and appends one quad. The glyph has to be in the font texture at the text's current pixel
 * size before InkUv can find it, so the request is repeated whenever the text's material is marked
 * dirty.
 */
#include "game/widgets/Underline.h"

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/ui/CharacterInfo.h"
#include "engine/ui/Font.h"
#include "engine/ui/VertexHelper.h"

REGISTER_COMPONENT(Underline);

// Both buffers are shared by all underlines and overwritten during ModifyMesh, so nothing in them
// may be relied on between calls.
std::vector<engine::ui::UiVertex> Underline::verts;
std::array<engine::ui::UiVertex, 4> Underline::data;

namespace {

engine::Routine RebuildNextFrame(engine::Handle<engine::ui::Text> text) {
  co_await engine::NextFrame();
  // The handle is tested after the wait because the text may be destroyed in the meantime.
  if (text) text->SetVerticesDirty();
}

}  // namespace

void Underline::Awake() {
  text = GetComponent<engine::ui::Text>();
  if (!text || !text->GetFont()) {
    GetScene()->Destroy(this);
    engine::Log::Warning(kNoFontWarning);
    return;
  }
  text->RegisterDirtyMaterialCallback(this, [this] { RequestInkGlyph(); });
  RequestInkGlyph();
  if (Enabled()) StartRoutine(RebuildNextFrame(text));  // Awake runs on active objects only
}

void Underline::OnDestroy() {
  // The callback captures this, so it must not outlive the component.
  if (text) text->UnregisterDirtyMaterialCallback(this);
}

void Underline::RequestInkGlyph() {
  if (const engine::ui::Font* font = text ? text->GetFont() : nullptr)
    font->RequestCharactersInTexture(std::u32string_view(&kInkGlyph, 1), text->PixelSize());
}

glm::vec2 Underline::InkUv() {
  const engine::ui::Font* font = text ? text->GetFont() : nullptr;
  engine::ui::CharacterInfo info;
  if (!font || !font->GetCharacterInfo(kInkGlyph, info, text->PixelSize())) {
    engine::Log::Warning(font ? font->Path() : std::string("(no font)"));
    engine::Log::Warning(kNoGlyphWarning);
    return glm::vec2(0.0f);
  }
  // Averaging all four corners finds the middle even if the glyph is stored turned or flipped in
  // the texture.
  return (info.uvBottomLeft + info.uvBottomRight + info.uvTopRight + info.uvTopLeft) / 4.0f;
}

void Underline::ModifyMesh(engine::ui::VertexHelper& vh) {
  if (!IsActiveAndEnabled() || vh.CurrentVertCount() <= 2) return;
  vh.GetUIVertexStream(verts);
  const int n = static_cast<int>(verts.size());
  engine::ui::UiVertex first, last;
  vh.PopulateUIVertex(first, 3);
  // The stream holds six vertices per glyph quad but the mesh only four, ordered top-left,
  // top-right, bottom-right, bottom-left. Three glyphs give n = 18 and 12 mesh vertices, so the
  // last bottom-right is index 10, and index 3 is the first bottom-left.
  vh.PopulateUIVertex(last, 2 * n / 3 - 2);
  const float x1 = first.position.x, x2 = last.position.x;
  const float y = (first.position.y + last.position.y) / 2;
  const float top = y - LineOffset;
  const float bottom = top - LineThickness;
  const glm::vec2 uv = InkUv();
  const glm::u8vec4 color = text ? text->DrawnColor8() : last.color;
  const glm::vec2 corners[4] = {{x1, top}, {x2, top}, {x2, bottom}, {x1, bottom}};
  for (int i = 0; i < 4; ++i) {
    // Starting from a copy of a real text vertex fills the fields not set below. One uv for all
    // four corners makes the whole quad sample a single point of ink.
    data[i] = last;
    data[i].position = glm::vec3(corners[i], 0.0f);
    data[i].color = color;
    data[i].uv0 = uv;
  }
  vh.AddUIVertexQuad(data);
}
