#include "engine/platform/HeadlessBackend.h"

#include "engine/input/Input.h"

namespace engine {

double HeadlessBackend::BeginFrame(PlatformEvents&) {
  // Injected input (tests, autoplay) arrives between frames; nothing to pump here.
  return frameSeconds_;
}

}  // namespace engine
