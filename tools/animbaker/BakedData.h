#pragma once
// One baked texture as the baker records it: its name "{model}_{clip}.animMap", the clip's
// length, the raw RGBA16F texels (row by row, row 0 first, 8 bytes a texel: x, y, z, w as
// little-endian half floats) and the texture's size.
#include <cstdint>
#include <string>
#include <vector>

namespace animbaker {

struct BakedData {
  std::string name;
  float animLen = 0.0f;
  std::vector<uint8_t> rawAnimMap;
  int animMapWidth = 0;
  int animMapHeight = 0;
};

}  // namespace animbaker
