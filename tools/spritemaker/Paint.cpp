/*
 * Turns colours and gradients into functions of pixel position, which Canvas fills can sample
 * through At. The closures copy their parameters, so a Paint depends on nothing from its caller.
 */
#include "tools/spritemaker/Paint.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace spritemaker {

Paint::Paint(glm::vec4 colour) : at_([colour](glm::vec2) { return colour; }) {}

Paint Paint::Vertical(glm::vec4 top, glm::vec4 bottom, float fromY, float toY) {
  // Clamping holds the end colours outside the range. The two y values must differ, since their
  // gap is the divisor.
  return Paint(
      [=](glm::vec2 p) { return glm::mix(top, bottom, std::clamp((p.y - fromY) / (toY - fromY), 0.0f, 1.0f)); });
}

Paint Paint::Radial(glm::vec4 inner, glm::vec4 outer, glm::vec2 centre, float radius) {
  return Paint(
      [=](glm::vec2 p) { return glm::mix(inner, outer, std::clamp(glm::length(p - centre) / radius, 0.0f, 1.0f)); });
}

glm::vec4 Paint::Hex(uint32_t rgb, float alpha) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

glm::vec4 Paint::Shade(glm::vec4 colour, float amount) {
  // The sign picks the target and the size is the mixing weight: -0.2 leaves 80% of each channel.
  const glm::vec3 target = amount < 0 ? glm::vec3(0) : glm::vec3(1);
  return {glm::mix(glm::vec3(colour), target, std::abs(amount)), colour.w};
}

}  // namespace spritemaker
