/*
 * Rewrites the label after the updates; the 1e-4 keeps float error from rounding 3.00001 up to 4.
 */
#include "game/feel/RingSeconds.h"

#include <algorithm>
#include <cmath>
#include <string>

REGISTER_COMPONENT(RingSeconds);

void RingSeconds::LateUpdate() {
  if (!ring || !label) return;
  const float left = std::clamp(ring->fillAmount, 0.0f, 1.0f) * seconds;
  label->text = std::to_string(static_cast<int>(std::ceil(left - 1e-4f))) + "s";
}
