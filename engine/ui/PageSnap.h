#pragma once
// Paging for a horizontal scroll view: `pages` pages sit at the normalised positions
// i / (pages - 1), a released list belongs to the page nearest to where it was let go (the lower
// page wins a tie), and each frame it glides towards its page by a lerp factor of rate x frame
// time, clamped to 1.
#include <vector>

namespace engine::ui {

class PageSnap {
 public:
  // The positions of `pages` pages; one page sits at 0, none gives an empty list.
  static std::vector<float> Positions(int pages);
  // The index of the position nearest to `position`; 0 for no positions.
  static int NearestPage(const std::vector<float>& positions, float position);
  // One frame of the glide from `position` towards `target`.
  static float Glide(float position, float target, float rate, float deltaTime);
};

}  // namespace engine::ui
