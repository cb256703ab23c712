#pragma once
// An RGBA drawing surface for one sprite (or the whole atlas). Shapes are filled with
// anti-aliased edges from their distance; colour is kept premultiplied while drawing so that
// soft edges blend correctly, and turned back to straight alpha for the image file.
#include <cstdint>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "tools/spritemaker/Paint.h"
#include "tools/spritemaker/Shape.h"

namespace spritemaker {

class Canvas {
 public:
  Canvas(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Paints `shape` over what is there. `softness` widens the edge ramp to that many pixels
  // (1 is a crisp anti-aliased edge; larger values give shadows and glows).
  void Fill(const Shape& shape, const Paint& paint, float softness = 1.0f);
  // Copies `other` with its top-left corner at (x, y).
  void Place(const Canvas& other, int x, int y);
  // Whether any pixel in the rectangle is not fully transparent.
  bool AnyVisible(int x, int y, int width, int height) const;
  // Whether any pixel of the outermost rows and columns is.
  bool FrameVisible() const;
  // Gives fully transparent pixels next to visible ones their neighbours' colour (alpha stays
  // zero), so filtering at a sprite's edge never pulls in black.
  void BleedEdges();
  // Turns every pixel to its grey of the same brightness, darkened to `brightness` (alpha stays):
  // the look of a locked item.
  void Greyscale(float brightness);
  // Straight-alpha RGBA, 8 bits a channel, rows top to bottom.
  std::vector<uint8_t> ToRgba8() const;

 private:
  glm::vec4& At(int x, int y) {
    return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
  }
  const glm::vec4& At(int x, int y) const {
    return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
  }

  int width_;
  int height_;
  std::vector<glm::vec4> pixels_;  // premultiplied
  std::vector<glm::vec3> bleed_;   // colour of transparent pixels, once bled
};

}  // namespace spritemaker
