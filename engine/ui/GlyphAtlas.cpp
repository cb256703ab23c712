#include "engine/ui/GlyphAtlas.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace engine::ui {

GlyphAtlas::GlyphAtlas(int size) : size_(size), coverage_(static_cast<size_t>(size) * static_cast<size_t>(size), 0) {}

bool GlyphAtlas::SameShelf(int width, int height) const {
  return shelfX_ + width + kGap <= size_ && shelfY_ + std::max(shelfHeight_, height) + kGap <= size_;
}

bool GlyphAtlas::Fits(int width, int height) const {
  if (width + 2 * kGap > size_ || height + 2 * kGap > size_) return false;
  return SameShelf(width, height) || shelfY_ + shelfHeight_ + kGap + height + kGap <= size_;
}

bool GlyphAtlas::Add(const uint8_t* pixels, int width, int height, int pitch, glm::ivec4& rect) {
  if (!Fits(width, height)) return false;
  if (!SameShelf(width, height)) {
    shelfY_ += shelfHeight_ + kGap;
    shelfX_ = kGap;
    shelfHeight_ = 0;
  }
  rect = {shelfX_, shelfY_, width, height};
  for (int row = 0; row < height; ++row) {
    const uint8_t* src = pixels + static_cast<ptrdiff_t>(row) * pitch;
    // The bitmap's top row goes highest.
    const size_t dst = static_cast<size_t>(shelfY_ + height - 1 - row) * static_cast<size_t>(size_) + static_cast<size_t>(shelfX_);
    std::copy(src, src + width, coverage_.begin() + static_cast<ptrdiff_t>(dst));
  }
  shelfX_ += width + kGap;
  shelfHeight_ = std::max(shelfHeight_, height);
  texture_.reset();
  return true;
}

void GlyphAtlas::Reset() {
  std::fill(coverage_.begin(), coverage_.end(), 0);
  shelfX_ = shelfY_ = kGap;
  shelfHeight_ = 0;
  ++generation_;
  texture_.reset();
}

std::shared_ptr<const Texture> GlyphAtlas::GetTexture() {
  if (texture_) return texture_;
  std::vector<uint8_t> rgba(coverage_.size() * 4, 255);
  for (size_t i = 0; i < coverage_.size(); ++i) rgba[i * 4 + 3] = coverage_[i];
  texture_ = std::make_shared<const Texture>(size_, size_, std::move(rgba));
  return texture_;
}

}  // namespace engine::ui
