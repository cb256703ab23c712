/*
 * Turns a label's string into glyph quads. PopulateMesh resolves the font, decodes the text,
 * requests its glyphs and has TextLayout place them, unless a stored key shows that nothing the
 * quads depend on has changed. The quads are kept between calls, so an unchanged label only copies
 * them into the vertex helper.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Utf8.h"
#include "engine/ui/VertexHelper.h"

namespace engine::ui {

REGISTER_COMPONENT(Text);

bool Text::LayoutKey::operator==(const LayoutKey& o) const {
  return text == o.text && font == o.font && fontGeneration == o.fontGeneration && pixelSize == o.pixelSize &&
         unitsPerPixel == o.unitsPerPixel && rect.min == o.rect.min && rect.max == o.rect.max &&
         alignment == o.alignment && horizontal == o.horizontal && vertical == o.vertical &&
         lineSpacing == o.lineSpacing && color == o.color;
}

const Font* Text::GetFont() {
  // A failed lookup is remembered too, so a missing font is searched for and logged once per
  // change of name, not on each call.
  if (resolved_ && resolvedFont_ == font) return font_.get();
  resolved_ = true;
  resolvedFont_ = font;
  font_ = Resources::Get<Font>(font);
  if (!font_)
    Log::Error("Text \"" + gameObject().Name() + "\": font \"" + font +
               "\" is missing; the UI font DejaVu Sans comes from the fonts-dejavu-core package (tools/setup.sh "
               "installs it, the build copies it into the content)");
  return font_.get();
}

int Text::PixelSize() const {
  const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
  // With fontSize 40 and a scale of 1.5 this gives 60; the floor of 1 keeps a tiny scale from
  // rounding the size to 0.
  return std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * scale)));
}

std::shared_ptr<const Texture> Text::MainTexture() const { return font_ ? font_->GetTexture() : nullptr; }

Text::LayoutKey Text::KeyFor(const UiRect& rect) const {
  LayoutKey key;
  key.text = text;
  key.font = font_.get();
  key.fontGeneration = font_ ? font_->Generation() : 0;
  key.pixelSize = fontSize > 0 ? PixelSize() : 0;
  // 40 units drawn at 60 pixels give about 0.667 units per pixel, which undoes the rounding in
  // PixelSize when glyph metrics return to canvas units.
  key.unitsPerPixel = key.pixelSize > 0 ? static_cast<float>(fontSize) / static_cast<float>(key.pixelSize) : 1.0f;
  key.rect = rect;
  key.alignment = alignment;
  key.horizontal = horizontalOverflow;
  key.vertical = verticalOverflow;
  key.lineSpacing = lineSpacing;
  key.color = DrawnColor8();
  return key;
}

void Text::PopulateMesh(VertexHelper& vh, const UiRect& rect) {
  const Font* f = GetFont();
  if (!f || text.empty() || fontSize <= 0) return;
  const std::u32string codes = Utf8::Decode(text);
  f->RequestCharactersInTexture(codes, PixelSize());
  NoticeMaterial(*f);
  // Taken after the glyph request, so that a generation change caused by the request is already in
  // the key.
  const LayoutKey key = KeyFor(rect);
  if (VerticesDirty() || !(key == laidOut_)) {
    TextSettings s;
    s.font = f;
    s.pixelSize = key.pixelSize;
    s.unitsPerPixel = key.unitsPerPixel;
    s.rect = rect;
    s.alignment = alignment;
    s.horizontalOverflow = horizontalOverflow;
    s.verticalOverflow = verticalOverflow;
    s.lineSpacing = lineSpacing;
    s.color = key.color;
    TextLayout::Build(codes, s, quads_);
    laidOut_ = key;
  }
  for (const TextLayout::Quad& q : quads_) vh.AddUIVertexQuad(q);
}

void Text::NoticeMaterial(const Font& font) {
  // The generation alone is not enough, since two fonts may have the same number.
  if (&font == sampledFont_ && font.Generation() == sampledGeneration_) return;
  sampledFont_ = &font;
  sampledGeneration_ = font.Generation();
  NotifyMaterialChanged();
}

}  // namespace engine::ui
