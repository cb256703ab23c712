#pragma once
// Writes a canvas as an RGBA PNG.
#include <filesystem>

#include "tools/spritemaker/Canvas.h"

namespace spritemaker {

class PngFile {
 public:
  // Throws std::runtime_error when the file cannot be written.
  static void Write(const std::filesystem::path& file, const Canvas& canvas);
};

}  // namespace spritemaker
