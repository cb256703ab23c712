/*
 * Reads the framebuffer into a tight RGBA buffer and hands it to an Image.
 */
#include "engine/render/FrameCapture.h"

#include <epoxy/gl.h>

#include "engine/render/GraphicsDevice.h"

namespace engine {

Image FrameCapture::Read(glm::ivec2 size) {
  if (!GraphicsDevice::Current() || size.x <= 0 || size.y <= 0) return {};
  std::vector<uint8_t> pixels(static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4);
  // Rows follow one another without padding, as the buffer's size assumes.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  return Image(size.x, size.y, std::move(pixels));
}

}  // namespace engine
