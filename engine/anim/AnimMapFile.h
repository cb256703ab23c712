#pragma once
// The file a baked clip texture is shipped in ("AnimMaps/{model}_{clip}.animMap"):
//   bytes 0-7   "DDANIMAP"
//   bytes 8-11  header length N, unsigned 32-bit little-endian
//   N bytes     JSON header: {"name", "animLen", "animMapWidth", "animMapHeight",
//               "format": "RGBA16F", "vertexCount", "frameRate", "loop"}
//   zero bytes  up to the next multiple of 8 from the file's start
//   texels      animMapWidth x animMapHeight x 8 bytes, row 0 first
// The baking tool writes it with these constants; the game and the tool's checks read it with
// Parse. This file depends on nothing but the JSON reader, so the tool can build it alone.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/anim/BakedAnimMap.h"

namespace engine {

class AnimMapFile {
 public:
  static constexpr std::string_view kMagic = "DDANIMAP";
  static constexpr size_t kLengthBytes = 4;
  static constexpr size_t kTexelBytes = 8;
  static constexpr const char* kFormat = "RGBA16F";

  // Where the texels start after a header of `headerLength` bytes.
  static size_t TexelStart(size_t headerLength);
  // The whole file's bytes for one clip.
  static std::string Serialize(const BakedAnimMap& map);
  // Null, with the reason in `error`, for bytes that are not a well-formed baked texture.
  static std::optional<BakedAnimMap> Parse(std::string_view bytes, std::string& error);
};

}  // namespace engine
