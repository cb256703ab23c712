#pragma once
// The file a baked texture is shipped in ("AnimMaps/{model}_{clip}.animMap"):
//   bytes 0-7   "DDANIMAP"
//   bytes 8-11  header length N, unsigned 32-bit little-endian
//   N bytes     JSON header: {"name", "animLen", "animMapWidth", "animMapHeight",
//               "format": "RGBA16F", "vertexCount", "frameRate", "loop"}
//   zero bytes  up to the next multiple of 8 from the file's start
//   texels      animMapWidth x animMapHeight x 8 bytes, row 0 first (BakedData::rawAnimMap)
// A GL runtime uploads the texels as is: glTexImage2D(GL_RGBA16F, w, h, GL_RGBA, GL_HALF_FLOAT).
#include <filesystem>
#include <string>

#include "tools/animbaker/BakedData.h"

namespace animbaker {

struct AnimMapInfo {
  int vertexCount = 0;
  float frameRate = 30.0f;
  bool loop = true;
};

class AnimMapFile {
 public:
  static void Write(const std::filesystem::path& file, const BakedData& baked, const AnimMapInfo& info);
  // Throws std::runtime_error on a file that is not a well-formed baked texture.
  static BakedData Read(const std::filesystem::path& file, AnimMapInfo* info = nullptr);
};

}  // namespace animbaker
