#pragma once
// Writes and reads the file a baked texture is shipped in ("AnimMaps/{model}_{clip}.animMap");
// the layout and its parser are the engine's (engine/anim/AnimMapFile.h), shared with the game.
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
