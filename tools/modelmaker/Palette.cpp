/*
 * Unpacks 0xRRGGBB numbers into opaque 0..1 colours and scales brightness, capped at 1 per channel
 * with alpha kept.
 */
#include "tools/modelmaker/Palette.h"

namespace modelmaker {

glm::vec4 Palette::Hex(uint32_t rgb) {
  const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xff) / 255.0f; };
  return {channel(16), channel(8), channel(0), 1.0f};
}

glm::vec4 Palette::Shade(glm::vec4 color, float factor) {
  return {glm::min(glm::vec3(color) * factor, glm::vec3(1.0f)), color.w};
}

}  // namespace modelmaker
