/*
 * Turns font bytes into metrics and into glyph rectangles drawn on demand into one texture page.
 * The registered loader reads the file and hands its bytes to Parse, which keeps them beside the
 * stb_truetype state. GetCharacterInfo answers from the glyph cache or draws through Rasterize,
 * which adds to both atlas and cache. These methods are const yet change that pair, and the two
 * must be emptied together.
 */
#include "engine/ui/Font.h"

#include <cmath>

#include "engine/resources/Resources.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {

namespace {

std::shared_ptr<const Font> LoadFont(const std::string& path, const std::filesystem::path& file,
                                     std::vector<ContentError>& errors) {
  auto bytes = Resources::ReadFile(file);
  if (!bytes) {
    errors.push_back({path, "", "cannot read file"});
    return nullptr;
  }
  return Font::Parse(path, std::move(*bytes), errors);
}

const bool kRegistered [[maybe_unused]] = (Resources::RegisterLoader<Font>({".ttf", ".otf"}, LoadFont), true);

constexpr int kPadding = 1;

}  // namespace

std::shared_ptr<const Font> Font::Parse(const std::string& path, std::string bytes, std::vector<ContentError>& errors) {
  std::shared_ptr<Font> font(new Font());
  font->path_ = path;
  // The bytes move into the font before anything is parsed, since info_ keeps a pointer into them
  // for later calls.
  font->bytes_ = std::move(bytes);
  const auto* data = reinterpret_cast<const unsigned char*>(font->bytes_.data());
  // stb_truetype is given no length, so data shorter than the 12-byte header is turned away before
  // it is read.
  const int offset = font->bytes_.size() >= 12 ? stbtt_GetFontOffsetForIndex(data, 0) : -1;
  if (offset < 0 || !stbtt_InitFont(&font->info_, data, offset)) {
    errors.push_back({path, "", "not a TrueType or OpenType font"});
    return nullptr;
  }
  stbtt_GetFontVMetrics(&font->info_, &font->ascent_, &font->descent_, &font->lineGap_);
  return font;
}

float Font::Scale(int size) const { return stbtt_ScaleForMappingEmToPixels(&info_, static_cast<float>(size)); }

bool Font::HasCharacter(char32_t c) const { return stbtt_FindGlyphIndex(&info_, static_cast<int>(c)) != 0; }

float Font::Ascent(int size) const { return static_cast<float>(ascent_) * Scale(size); }
float Font::Descent(int size) const { return static_cast<float>(descent_) * Scale(size); }
float Font::LineHeight(int size) const { return static_cast<float>(ascent_ - descent_ + lineGap_) * Scale(size); }

float Font::Kerning(char32_t left, char32_t right, int size) const {
  return static_cast<float>(stbtt_GetCodepointKernAdvance(&info_, static_cast<int>(left), static_cast<int>(right))) *
         Scale(size);
}

bool Font::Rasterize(char32_t c, int size, CharacterInfo& info) const {
  const int glyph = stbtt_FindGlyphIndex(&info_, static_cast<int>(c));
  const float scale = Scale(size);
  int advance = 0, bearing = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphHMetrics(&info_, glyph, &advance, &bearing);
  stbtt_GetGlyphBitmapBox(&info_, glyph, scale, scale, &x0, &y0, &x1, &y1);
  // Padding adds a clear pixel on each side: a 10 by 12 box takes 12 by 14, and a glyph with an
  // empty box still takes 2 by 2.
  const int w = x1 - x0 + 2 * kPadding, h = y1 - y0 + 2 * kPadding;
  std::vector<uint8_t> bitmap(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
  stbtt_MakeGlyphBitmap(&info_, bitmap.data() + w * kPadding + kPadding, w - 2 * kPadding, h - 2 * kPadding, w, scale,
                        scale, glyph);
  glm::ivec4 r;
  if (!atlas_.Add(bitmap.data(), w, h, w, r)) return false;
  const float page = static_cast<float>(atlas_.Size());
  info.index = c;
  info.size = size;
  info.advance = static_cast<float>(advance) * scale;
  // The bitmap box counts rows downward from the base line.
  info.min = glm::vec2(x0 - kPadding, -y1 - kPadding);
  // With y0 = -12 and y1 = 3, min.y is -4 and max.y is 13, matching the padded height of 17.
  info.max = glm::vec2(x1 + kPadding, -y0 + kPadding);
  const glm::vec2 lo = glm::vec2(r.x, r.y) / page, hi = glm::vec2(r.x + r.z, r.y + r.w) / page;
  info.uvBottomLeft = lo;
  info.uvBottomRight = {hi.x, lo.y};
  info.uvTopRight = hi;
  info.uvTopLeft = {lo.x, hi.y};
  glyphs_[{c, size}] = info;
  return true;
}

bool Font::GetCharacterInfo(char32_t c, CharacterInfo& info, int size) const {
  if (size <= 0 || !HasCharacter(c)) return false;
  if (const auto it = glyphs_.find({c, size}); it != glyphs_.end()) {
    info = it->second;
    return true;
  }
  if (Rasterize(c, size, info)) return true;
  // No room is left, so the page starts over, and the cached entries go with it because their
  // texture coordinates are now stale. A second failure means the glyph does not fit even an empty
  // page.
  atlas_.Reset();
  glyphs_.clear();
  return Rasterize(c, size, info);
}

void Font::RequestCharactersInTexture(std::u32string_view text, int size) const {
  // A changed generation means the page was emptied midway and earlier glyphs of the text were
  // lost, so a second pass requests them again. The limit of two ends the loop for a text too
  // large for one page.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const uint32_t generation = Generation();
    CharacterInfo info;
    for (char32_t c : text) GetCharacterInfo(c, info, size);
    if (Generation() == generation) return;
  }
}

void Font::RequestCharactersInTexture(std::string_view text, int size) const {
  RequestCharactersInTexture(Utf8::Decode(text), size);
}

}  // namespace engine::ui
