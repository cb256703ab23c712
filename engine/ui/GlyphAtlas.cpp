/*
 * Packs coverage bitmaps left to right on shelves that stack upward, writing only the alpha bytes
 * of one lasting texture. Add opens a new shelf when the current one has no room, and closed
 * shelves are not revisited.
 */
#include "engine/ui/GlyphAtlas.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace engine::ui {

namespace {

constexpr size_t kAlpha = 3;

// White everywhere, nothing covered.
std::vector<uint8_t> EmptyPage(int size) {
  std::vector<uint8_t> rgba(static_cast<size_t>(size) * static_cast<size_t>(size) * 4, 255);
  for (size_t i = kAlpha; i < rgba.size(); i += 4) rgba[i] = 0;
  return rgba;
}

}  // namespace

GlyphAtlas::GlyphAtlas(int size) : size_(size), texture_(std::make_shared<Texture>(size, size, EmptyPage(size))) {}

bool GlyphAtlas::SameShelf(int width, int height) const {
  // The open shelf may still grow taller, as nothing lies above it yet.
  return shelfX_ + width + kGap <= size_ && shelfY_ + std::max(shelfHeight_, height) + kGap <= size_;
}

bool GlyphAtlas::Fits(int width, int height) const {
  // The gap is needed on both sides, so a 1024 page takes bitmaps up to 1022 pixels.
  if (width + 2 * kGap > size_ || height + 2 * kGap > size_) return false;
  return SameShelf(width, height) || shelfY_ + shelfHeight_ + kGap + height + kGap <= size_;
}

bool GlyphAtlas::Add(const uint8_t* pixels, int width, int height, int pitch, glm::ivec4& rect) {
  if (!Fits(width, height)) return false;
  if (!SameShelf(width, height)) {
    // A shelf at y = 1 that is 20 high puts the next one at 22.
    shelfY_ += shelfHeight_ + kGap;
    shelfX_ = kGap;
    shelfHeight_ = 0;
  }
  rect = {shelfX_, shelfY_, width, height};
  std::vector<uint8_t>& rgba = texture_->EditPixels();
  for (int row = 0; row < height; ++row) {
    const uint8_t* src = pixels + static_cast<ptrdiff_t>(row) * pitch;
    // The bitmap's top row goes highest.
    const size_t dst = static_cast<size_t>(shelfY_ + height - 1 - row) * static_cast<size_t>(size_) + static_cast<size_t>(shelfX_);
    for (int x = 0; x < width; ++x) rgba[(dst + static_cast<size_t>(x)) * 4 + kAlpha] = src[x];
  }
  shelfX_ += width + kGap;
  shelfHeight_ = std::max(shelfHeight_, height);
  return true;
}

void GlyphAtlas::Reset() {
  std::vector<uint8_t>& rgba = texture_->EditPixels();
  for (size_t i = kAlpha; i < rgba.size(); i += 4) rgba[i] = 0;
  shelfX_ = shelfY_ = kGap;
  shelfHeight_ = 0;
  // Tells holders of earlier rectangles that they are stale.
  ++generation_;
}

}  // namespace engine::ui
