#pragma once
// The value of one node track at a time: before the first key the first value, after the last
// the last; between keys a STEP track holds the earlier key, a LINEAR one blends the two
// (rotations by slerp, the shorter way round).
#include <glm/glm.hpp>

#include "engine/render/NodeClip.h"

namespace engine {

class TrackSampler {
 public:
  static glm::vec4 Sample(const NodeClip::Track& track, float time);
};

}  // namespace engine
