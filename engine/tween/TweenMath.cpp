#include "engine/tween/TweenMath.h"

namespace engine::tween_math {

glm::quat Interpolate(const glm::quat& from, const glm::quat& to, float progress) {
  // glm::slerp takes the short way round and extrapolates for progress outside [0, 1].
  return glm::normalize(glm::slerp(from, to, progress));
}

glm::quat Offset(const glm::quat& start, const glm::quat& by) { return glm::normalize(by * start); }

}  // namespace engine::tween_math
