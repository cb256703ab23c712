#pragma once
// The texture a font's glyphs are drawn into: coverage bitmaps packed on shelves, with a clear
// pixel between neighbours so filtering never mixes them. When the page is full it is emptied
// and its generation goes up: every rectangle handed out before is then stale.
//
// The page is one texture for its whole life, changed in place: glyphs added while a frame's
// texts are laid out all land in it and reach the GPU in one upload when it is next drawn.
// (Making a new page texture per change kept one 4 MB copy alive per text that added glyphs.)
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Texture;
}

namespace engine::ui {

class GlyphAtlas {
 public:
  explicit GlyphAtlas(int size = 1024);

  // Copies a coverage bitmap (rows from the top, `pitch` bytes apart) into the page; returns
  // its pixel rectangle (x, y from the bottom-left, width, height), or false when it does not
  // fit what is left of the page (Reset empties it).
  bool Add(const uint8_t* pixels, int width, int height, int pitch, glm::ivec4& rect);
  bool Fits(int width, int height) const;
  void Reset();

  int Size() const { return size_; }
  uint32_t Generation() const { return generation_; }
  // White with the coverage as alpha; always the same texture.
  std::shared_ptr<const Texture> GetTexture() const { return texture_; }

 private:
  static constexpr int kGap = 1;
  bool SameShelf(int width, int height) const;

  int size_;
  std::shared_ptr<Texture> texture_;  // RGBA, rows from the bottom; alpha is the coverage
  int shelfX_ = kGap, shelfY_ = kGap, shelfHeight_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace engine::ui
