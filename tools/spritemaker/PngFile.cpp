/*
 * Converts a canvas to 8-bit RGBA and hands it to stb_image_write, turning a failed write into an
 * exception.
 */
#include "tools/spritemaker/PngFile.h"

#include <stdexcept>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace spritemaker {

void PngFile::Write(const std::filesystem::path& file, const Canvas& canvas) {
  const std::vector<uint8_t> rgba = canvas.ToRgba8();
  // The last argument is the row stride: four bytes per pixel with no padding. A zero result means
  // failure.
  if (stbi_write_png(file.c_str(), canvas.Width(), canvas.Height(), 4, rgba.data(), canvas.Width() * 4) == 0) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

}  // namespace spritemaker
