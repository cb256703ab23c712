/*
 * Decodes image files into RGBA pixels and moves them to GL when a texture is first bound. Decode
 * runs through the resource layer and makes no GL calls, so it can run on a loading thread. Bind
 * needs the GL context: it creates the GL texture if none is live, or refreshes it when EditPixels
 * has marked it stale.
 */
#include "engine/render/Texture.h"

#include <epoxy/gl.h>
#include <stb_image.h>

#include "engine/resources/Resources.h"

namespace engine {
namespace {

// The comma expression runs the registration during static initialization and yields true for the
// constant.
const bool kRegistered [[maybe_unused]] =
    (Resources::RegisterDecoder<Texture>({".png", ".jpg"}, Texture::Decode), true);

}  // namespace

Texture::Texture(int width, int height, std::vector<uint8_t> rgba)
    : width_(width), height_(height), pixels_(std::move(rgba)) {}

Texture::Texture(int width, int height, std::vector<uint8_t> pixels, Format format)
    : width_(width), height_(height), pixels_(std::move(pixels)), format_(format) {}

std::shared_ptr<const Texture> Texture::Decode(const std::string& bytes, std::string& error) {
  int w = 0, h = 0, channels = 0;
  // Per-call flip, so nothing else that uses stb_image is affected.
  stbi_set_flip_vertically_on_load_thread(1);
  // The final 4 asks for RGBA whatever the file holds, so the size is w * h * 4: a 2 x 2 greyscale
  // image gives 16 bytes.
  stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                                        &w, &h, &channels, 4);
  stbi_set_flip_vertically_on_load_thread(0);
  if (!data) {
    error = std::string("not a readable image: ") + stbi_failure_reason();
    return nullptr;
  }
  std::vector<uint8_t> pixels(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  stbi_image_free(data);
  return std::make_shared<const Texture>(w, h, std::move(pixels));
}

const Texture& Texture::White() {
  static const Texture white(1, 1, {255, 255, 255, 255});
  return white;
}

void Texture::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
  if (gl_.IsLive()) {
    glBindTexture(GL_TEXTURE_2D, gl_.Id());
    if (stale_) Reupload();
    return;
  }
  // The full upload below reads the current pixels, so edits made before it need no second upload.
  stale_ = false;
  gl_ = GlObject(GlObject::Kind::Texture);
  glBindTexture(GL_TEXTURE_2D, gl_.Id());
  // Rows are tightly packed. An alignment of 8 left set elsewhere would read a 3-texel row of 12
  // bytes as 16.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (format_ == Format::Rgba16F) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA16F, width_, height_, 0, GL_RGBA, GL_HALF_FLOAT, pixels_.data());
    // Only level 0 exists here, and GL's default minifying filter expects mipmaps, so without this
    // the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return;
  }
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

void Texture::Reupload() const {
  stale_ = false;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const bool half = format_ == Format::Rgba16F;
  // Overwrites the existing storage, which is why edits must keep the size and format.
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_RGBA, half ? GL_HALF_FLOAT : GL_UNSIGNED_BYTE, pixels_.data());
  // The smaller levels would otherwise still show the old pixels.
  if (!half) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace engine
