#pragma once
// An RGBA picture in memory, rows from the bottom up (as GL reads them), so Pixel(x, y) uses
// the same bottom-left origin as screen and input positions.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Image {
 public:
  Image() = default;
  Image(int width, int height, std::vector<uint8_t> rgba);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }
  const std::vector<uint8_t>& Bytes() const { return rgba_; }
  // Transparent black outside the picture.
  glm::u8vec4 Pixel(int x, int y) const;
  // False (and nothing written) when the file cannot be made.
  bool WritePng(const std::string& path) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> rgba_;
};

}  // namespace engine
