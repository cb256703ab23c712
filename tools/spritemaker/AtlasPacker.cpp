/*
 * Packs cells by trying page widths from 64 upwards, doubling each time. Pack has Shelve lay out
 * all cells afresh at each width and takes the first whose rounded-up height is no greater than
 * the width.
 */
#include "tools/spritemaker/AtlasPacker.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>

namespace spritemaker {

int AtlasPacker::Shelve(const std::vector<Cell>& cells, int width, std::vector<Placement>& placements) {
  std::vector<size_t> order(cells.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&cells](size_t a, size_t b) { return cells[a].height > cells[b].height; });
  placements.assign(cells.size(), {0, 0});
  int x = kGap, y = kGap, shelfHeight = 0;
  for (size_t i : order) {
    const Cell& c = cells[i];
    // Too wide even for an empty shelf; the negative result makes Pack try the next width.
    if (c.width + 2 * kGap > width) return -1;
    // The right-hand gap counts too: at width 64, two cells of 30 x 20 need 34 + 30 + 2 = 66, so
    // the second starts a shelf at y = 24 and the height used is 46.
    if (x + c.width + kGap > width) {
      x = kGap;
      y += shelfHeight + kGap;
      shelfHeight = 0;
    }
    placements[i] = {x, y};
    x += c.width + kGap;
    shelfHeight = std::max(shelfHeight, c.height);
  }
  return y + shelfHeight + kGap;
}

PackedAtlas AtlasPacker::Pack(const std::vector<Cell>& cells, int maxSize) {
  for (int width = 64; width <= maxSize; width *= 2) {
    PackedAtlas atlas;
    const int used = Shelve(cells, width, atlas.placements);
    if (used < 0) continue;
    int height = 64;
    while (height < used) height *= 2;
    if (height > width || height > maxSize) continue;  // wider pages first: keep it roughly square
    atlas.width = width;
    atlas.height = height;
    return atlas;
  }
  throw std::runtime_error("the sprites do not fit a " + std::to_string(maxSize) + " pixel atlas");
}

}  // namespace spritemaker
