/*
 * Plain arithmetic for snapping a scroll position to pages, with no state kept between calls.
 */
#include "engine/ui/PageSnap.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

std::vector<float> PageSnap::Positions(int pages) {
  std::vector<float> positions;
  // Five pages give 0, 0.25, 0.5, 0.75 and 1; a single page is handled apart to avoid dividing by
  // zero.
  for (int i = 0; i < pages; ++i) positions.push_back(pages > 1 ? static_cast<float>(i) / static_cast<float>(pages - 1) : 0.0f);
  return positions;
}

int PageSnap::NearestPage(const std::vector<float>& positions, float position) {
  int nearest = 0;
  for (int i = 1; i < static_cast<int>(positions.size()); ++i) {
    if (std::abs(positions[static_cast<size_t>(i)] - position) < std::abs(positions[static_cast<size_t>(nearest)] - position))
      nearest = i;
  }
  return nearest;
}

float PageSnap::Glide(float position, float target, float rate, float deltaTime) {
  // Rate 10 over 0.05 s covers half the remaining distance; the clamp stops a long frame from
  // overshooting.
  const float t = std::clamp(rate * deltaTime, 0.0f, 1.0f);
  return position + (target - position) * t;
}

}  // namespace engine::ui
