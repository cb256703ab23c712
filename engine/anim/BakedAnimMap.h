#pragma once
// One baked clip texture as its file holds it: the texture's name "{model}_{clip}.animMap", the
// clip's length and frame rate, whether it loops, the model's vertex count and the raw RGBA16F
// texels (row by row, row 0 first, 8 bytes a texel: x, y, z, w as little-endian half floats).
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct BakedAnimMap {
  std::string name;
  float animLen = 0.0f;
  int animMapWidth = 0;
  int animMapHeight = 0;
  int vertexCount = 0;
  float frameRate = 30.0f;
  bool loop = true;
  std::vector<uint8_t> rawAnimMap;
};

}  // namespace engine
