#pragma once
// The colour a shape is filled with at each pixel: flat, a vertical gradient, or a radial one.
// Colours are straight (not premultiplied) RGBA in [0, 1].
#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace spritemaker {

class Paint {
 public:
  Paint(glm::vec4 colour);  // implicit on purpose: a colour is a flat paint

  glm::vec4 At(glm::vec2 p) const { return at_(p); }

  // From `top` at y = `fromY` to `bottom` at y = `toY`, held beyond.
  static Paint Vertical(glm::vec4 top, glm::vec4 bottom, float fromY, float toY);
  // From `inner` at `centre` to `outer` at `radius`, held beyond.
  static Paint Radial(glm::vec4 inner, glm::vec4 outer, glm::vec2 centre, float radius);

  // 0xRRGGBB with the given opacity.
  static glm::vec4 Hex(uint32_t rgb, float alpha = 1.0f);
  // Towards black (amount < 0) or white (amount > 0), keeping alpha.
  static glm::vec4 Shade(glm::vec4 colour, float amount);

 private:
  explicit Paint(std::function<glm::vec4(glm::vec2)> at) : at_(std::move(at)) {}
  std::function<glm::vec4(glm::vec2)> at_;
};

}  // namespace spritemaker
