#include "game/autoplay/CarMotion.h"

#include <cmath>

namespace {
template <class T>
void Blend(std::optional<T>& average, const T& sample) {
  average = average ? *average + (sample - *average) * CarMotion::kBlend : sample;
}
}  // namespace

void CarMotion::See(glm::vec2 position, glm::vec2 forward, float seconds, bool held) {
  if (last_ && seconds > 0) {
    const glm::vec2 velocity = (position - last_->position) / seconds;
    Blend(velocity_, velocity);
    const float moved = glm::length(velocity);
    if (moved > 0.5f) Blend(speed_, moved);  // a parked or halted car says nothing about speed
    if (held && last_->held) {
      const float cross = last_->forward.x * forward.y - last_->forward.y * forward.x;
      const float turned = std::abs(std::atan2(cross, glm::dot(last_->forward, forward))) / seconds;
      Blend(turnRate_, turned);  // frames without a physics step count too: it is an average
    }
  }
  last_ = Sight{position, forward, held};
}
