#pragma once
// Places sprite cells on one atlas page: tallest first along shelves, with a gap between cells
// so filtering never mixes neighbours. The page is the smallest power-of-two size (width first,
// up to the maximum) that holds everything.
#include <vector>

namespace spritemaker {

struct Cell {
  int width;
  int height;
};

struct Placement {
  int x;
  int y;
};

struct PackedAtlas {
  int width = 0;
  int height = 0;
  std::vector<Placement> placements;  // one per cell, in the cells' order
};

class AtlasPacker {
 public:
  static constexpr int kGap = 2;

  // Throws std::runtime_error when the cells do not fit a maxSize x maxSize page.
  static PackedAtlas Pack(const std::vector<Cell>& cells, int maxSize);

 private:
  // Shelf packing into a page of `width`; returns the height used.
  static int Shelve(const std::vector<Cell>& cells, int width, std::vector<Placement>& placements);
};

}  // namespace spritemaker
