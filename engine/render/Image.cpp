/*
 * Holds RGBA bytes with row 0 at the bottom, answers bounds-checked pixel reads from them and
 * writes them out as a PNG through a temporary copy with the rows reversed.
 */
#include "engine/render/Image.h"

#include <stb_image_write.h>

#include <algorithm>

namespace engine {

Image::Image(int width, int height, std::vector<uint8_t> rgba) : width_(width), height_(height), rgba_(std::move(rgba)) {}

glm::u8vec4 Image::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return glm::u8vec4(0);
  // Four bytes per pixel, row by row: in a picture 10 wide, pixel (3, 2) starts at byte (2 * 10 +
  // 3) * 4 = 92.
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
  return {rgba_[i], rgba_[i + 1], rgba_[i + 2], rgba_[i + 3]};
}

bool Image::WritePng(const std::string& path) const {
  if (Empty()) return false;
  // PNG rows go top down.
  const size_t stride = static_cast<size_t>(width_) * 4;
  std::vector<uint8_t> flipped(rgba_.size());
  for (int y = 0; y < height_; ++y)
    std::copy_n(rgba_.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(height_ - 1 - y) * stride), stride,
                flipped.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * stride));
  return stbi_write_png(path.c_str(), width_, height_, 4, flipped.data(), static_cast<int>(stride)) != 0;
}

}  // namespace engine
