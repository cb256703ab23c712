#pragma once
// The texture a font's glyphs are drawn into: coverage bitmaps packed on shelves, with a clear
// pixel between neighbours so filtering never mixes them. When the page is full it is emptied
// and its generation goes up: every rectangle handed out before is then stale.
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
  // White with the coverage as alpha; a new texture after every change.
  std::shared_ptr<const Texture> GetTexture();

 private:
  static constexpr int kGap = 1;
  bool SameShelf(int width, int height) const;

  int size_;
  std::vector<uint8_t> coverage_;  // rows from the bottom
  int shelfX_ = kGap, shelfY_ = kGap, shelfHeight_ = 0;
  uint32_t generation_ = 0;
  std::shared_ptr<const Texture> texture_;
};

}  // namespace engine::ui
