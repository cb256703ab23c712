#pragma once
// A TrueType font resource ("Fonts/DejaVuSans" is Fonts/DejaVuSans.ttf) and its glyph texture.
// Glyphs are drawn into the texture on demand, once per code point and pixel size; when the
// texture fills up it is emptied and Generation() goes up, so texts built before rebuild.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <stb_truetype.h>

#include "engine/resources/ContentError.h"
#include "engine/ui/CharacterInfo.h"
#include "engine/ui/GlyphAtlas.h"

namespace engine {
class Texture;
}

namespace engine::ui {

class Font {
 public:
  // Null when the bytes are not a TrueType font (reported in `errors`).
  static std::shared_ptr<const Font> Parse(const std::string& path, std::string bytes, std::vector<ContentError>& errors);
  Font(const Font&) = delete;  // the parsed tables point into its own bytes
  Font& operator=(const Font&) = delete;

  bool HasCharacter(char32_t c) const;
  // Puts the glyphs of `text` (UTF-8) at `size` pixels into the texture, all of them at once:
  // should the texture fill up meanwhile, it starts again on an empty one.
  void RequestCharactersInTexture(std::string_view text, int size) const;
  void RequestCharactersInTexture(std::u32string_view text, int size) const;
  // The glyph of `c` at `size` pixels (drawn into the texture first if needed); false when the
  // font has no such glyph or it cannot fit the texture.
  bool GetCharacterInfo(char32_t c, CharacterInfo& info, int size) const;

  // Line metrics in pixels at `size`: ascent above the base line, descent below it (negative),
  // and the distance from one base line to the next.
  float Ascent(int size) const;
  float Descent(int size) const;
  float LineHeight(int size) const;
  float Kerning(char32_t left, char32_t right, int size) const;

  std::shared_ptr<const Texture> GetTexture() const { return atlas_.GetTexture(); }
  uint32_t Generation() const { return atlas_.Generation(); }
  const std::string& Path() const { return path_; }

 private:
  Font() = default;
  float Scale(int size) const;
  // Draws one glyph into the texture; false when it does not fit what is left.
  bool Rasterize(char32_t c, int size, CharacterInfo& info) const;

  std::string path_;
  std::string bytes_;
  stbtt_fontinfo info_{};
  int ascent_ = 0, descent_ = 0, lineGap_ = 0;
  mutable GlyphAtlas atlas_;
  mutable std::map<std::pair<char32_t, int>, CharacterInfo> glyphs_;
};

}  // namespace engine::ui
