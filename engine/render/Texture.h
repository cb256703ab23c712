#pragma once
// A 2-D RGBA texture: pixels kept in memory, uploaded to GL on first use under each graphics
// device. Loaded from PNG (or JPEG) files through the resource layer ("Textures/Road" is
// content/Textures/Road.png); row 0 of the pixels is the bottom row, as GL expects, so uv (0, 0)
// is the image's bottom-left corner. Sampling is bilinear with mipmaps and repeats.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/GlObject.h"

namespace engine {

class Texture {
 public:
  // Rgba16F holds 8 bytes a texel (half floats x, y, z, w) and is sampled as data: nearest,
  // no mipmaps, clamped (baked vertex animation reads exact texels with texelFetch).
  enum class Format { Rgba8, Rgba16F };

  Texture(int width, int height, std::vector<uint8_t> rgba);
  Texture(int width, int height, std::vector<uint8_t> pixels, Format format);

  // Decodes an image file's bytes; null with the reason in `error`.
  static std::shared_ptr<const Texture> Decode(const std::string& bytes, std::string& error);
  // 1 x 1 white, for materials that sample a texture they were not given.
  static const Texture& White();

  int Width() const { return width_; }
  int Height() const { return height_; }
  Format PixelFormat() const { return format_; }
  const std::vector<uint8_t>& Pixels() const { return pixels_; }
  // The pixels, to change in place (same size and format); the texture uploads them again the
  // next time it is bound. For textures that grow as they are used, like a font's glyph page.
  std::vector<uint8_t>& EditPixels() {
    stale_ = true;
    return pixels_;
  }
  // Binds to texture unit `unit`, uploading first if needed.
  void Bind(int unit) const;
  // Whether the texture has been uploaded to the live GL context (it is on the GPU).
  bool Uploaded() const { return gl_.IsLive(); }

 private:
  // The changed pixels into the bound, live GL texture.
  void Reupload() const;

  int width_;
  int height_;
  std::vector<uint8_t> pixels_;
  Format format_ = Format::Rgba8;
  mutable GlObject gl_;
  mutable bool stale_ = false;  // pixels changed since the upload
};

}  // namespace engine
