/*
 * Rasterises shapes into a grid of float pixels and converts the result to bytes. Fill and Place
 * change the pixels, BleedEdges derives a side buffer of colours from them, and ToRgba8 reads
 * both. The bleed is a snapshot, so it has to run after the last drawing step and before the
 * conversion; Place does not carry it over.
 */
#include "tools/spritemaker/Canvas.h"

#include <algorithm>
#include <cmath>

namespace spritemaker {

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * static_cast<size_t>(height), glm::vec4(0)) {}

void Canvas::Fill(const Shape& shape, const Paint& paint, float softness) {
  const Box& b = shape.Bounds();
  // The edge ramp reaches softness / 2 beyond the outline, so this margin covers it with room for
  // rounding.
  const float reach = softness + 1;
  const int x0 = std::max(0, static_cast<int>(std::floor(b.min.x - reach)));
  const int y0 = std::max(0, static_cast<int>(std::floor(b.min.y - reach)));
  const int x1 = std::min(width_, static_cast<int>(std::ceil(b.max.x + reach)));
  const int y1 = std::min(height_, static_cast<int>(std::ceil(b.max.y + reach)));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      // Half coverage falls on the outline. With softness 4, a pixel centre 1 outside gets 0.5 -
      // 0.25 = 0.25, and one 2 inside gets 1. Softness must be above zero because it divides.
      const float coverage = std::clamp(0.5f - shape.Distance(p) / softness, 0.0f, 1.0f);
      if (coverage <= 0) continue;
      const glm::vec4 colour = paint.At(p);
      const float alpha = colour.w * coverage;
      glm::vec4& dst = At(x, y);
      dst = glm::vec4(glm::vec3(colour) * alpha, alpha) + dst * (1 - alpha);
    }
  }
}

// Overwrites without blending. All of `other` must lie inside this canvas, since At does no bounds
// check.
void Canvas::Place(const Canvas& other, int x, int y) {
  for (int row = 0; row < other.height_; ++row) {
    for (int col = 0; col < other.width_; ++col) At(x + col, y + row) = other.At(col, row);
  }
}

bool Canvas::AnyVisible(int x, int y, int width, int height) const {
  for (int row = y; row < y + height; ++row) {
    for (int col = x; col < x + width; ++col) {
      // Alpha below half an 8-bit step becomes a zero byte in ToRgba8, so it counts as invisible
      // here.
      if (At(col, row).w > 0.5f / 255.0f) return true;
    }
  }
  return false;
}

bool Canvas::FrameVisible() const {
  return AnyVisible(0, 0, width_, 1) || AnyVisible(0, height_ - 1, width_, 1) || AnyVisible(0, 0, 1, height_) ||
         AnyVisible(width_ - 1, 0, 1, height_);
}

void Canvas::BleedEdges() {
  // Transparent pixels keep their colour apart from the premultiplied pixels: a premultiplied
  // pixel with zero alpha cannot carry colour, so bled colours are stored separately.
  bleed_.assign(pixels_.size(), glm::vec3(0));
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (At(x, y).w > 0) continue;
      glm::vec3 sum(0);
      float weight = 0;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
          const glm::vec4& n = At(nx, ny);
          sum += glm::vec3(n);  // premultiplied: weighted by the neighbour's own alpha
          weight += n.w;
        }
      }
      // Dividing by the summed alpha gives a straight average: red at alpha 1 and blue at 0.5 give
      // (1, 0, 0.5) / 1.5.
      if (weight > 0)
        bleed_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = sum / weight;
    }
  }
}

std::vector<uint8_t> Canvas::ToRgba8() const {
  std::vector<uint8_t> out;
  out.reserve(pixels_.size() * 4);
  const auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  for (size_t i = 0; i < pixels_.size(); ++i) {
    const glm::vec4& p = pixels_[i];
    // Without a BleedEdges call the buffer is empty and transparent pixels come out black.
    const glm::vec3 straight = p.w > 0 ? glm::vec3(p) / p.w : (bleed_.empty() ? glm::vec3(0) : bleed_[i]);
    out.push_back(byte(straight.x));
    out.push_back(byte(straight.y));
    out.push_back(byte(straight.z));
    out.push_back(byte(p.w));
  }
  return out;
}

void Canvas::Greyscale(float brightness) {
  for (glm::vec4& p : pixels_) {
    // Scaling premultiplied channels keeps them premultiplied, so no division by alpha is needed.
    const float grey = brightness * (0.299f * p.r + 0.587f * p.g + 0.114f * p.b);
    p = glm::vec4(grey, grey, grey, p.a);
  }
}

}  // namespace spritemaker
