/*
 * Forwards posing and mesh baking to the shared animation and renderer; the pose stays in the
 * animation, so BakeMesh reflects the latest SampleAnim call.
 */
#include "tools/animbaker/AnimData.h"

namespace animbaker {

bool AnimData::SampleAnim(const AnimClipState& state, const ErrorSink& error) const {
  if (!animation) {
    error("animation is null!!");
    return false;
  }
  animation->Sample(state);
  return true;
}

std::vector<glm::vec3> AnimData::BakeMesh(const ErrorSink& error) const {
  if (!renderer) {
    error("skin is null!!");
    return {};
  }
  return renderer->BakeMesh(animation ? animation->NodeGlobals() : std::vector<glm::mat4>{});
}

}  // namespace animbaker
