#pragma once
// Reads back what has been drawn into the default framebuffer this frame (before the buffers
// are swapped): screenshots and pixel checks in tests.
#include <glm/glm.hpp>

#include "engine/render/Image.h"

namespace engine {

class FrameCapture {
 public:
  // The `size` pixels from the bottom-left corner, alpha forced opaque; empty without a device.
  static Image Read(glm::ivec2 size);
};

}  // namespace engine
