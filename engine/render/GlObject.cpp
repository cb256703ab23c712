/*
 * Creates and deletes GL names, each tied to the device generation it was made under. Generation 0
 * means there is no device, so an object made then keeps id 0 and is not live.
 */
#include "engine/render/GlObject.h"

#include <epoxy/gl.h>

#include <utility>

#include "engine/render/GraphicsDevice.h"

namespace engine {

GlObject::GlObject(Kind kind) : generation_(GraphicsDevice::CurrentGeneration()), kind_(kind) {
  if (generation_ == 0) return;
  GLuint id = 0;
  switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &id); break;
    case Kind::VertexArray: glGenVertexArrays(1, &id); break;
    case Kind::Texture: glGenTextures(1, &id); break;
    case Kind::Program: id = glCreateProgram(); break;
  }
  id_ = id;
}

GlObject::~GlObject() { Reset(); }

// The source is left with id 0, so the name is deleted only once.
GlObject::GlObject(GlObject&& other) noexcept
    : id_(std::exchange(other.id_, 0)), generation_(std::exchange(other.generation_, 0)), kind_(other.kind_) {}

GlObject& GlObject::operator=(GlObject&& other) noexcept {
  if (this != &other) {
    Reset();
    id_ = std::exchange(other.id_, 0);
    generation_ = std::exchange(other.generation_, 0);
    kind_ = other.kind_;
  }
  return *this;
}

bool GlObject::IsLive() const { return id_ != 0 && generation_ == GraphicsDevice::CurrentGeneration(); }

void GlObject::Reset() {
  // A name from an earlier device is just forgotten: the current device may have given the same
  // number to another object.
  if (IsLive()) {
    const GLuint id = id_;
    switch (kind_) {
      case Kind::Buffer: glDeleteBuffers(1, &id); break;
      case Kind::VertexArray: glDeleteVertexArrays(1, &id); break;
      case Kind::Texture: glDeleteTextures(1, &id); break;
      case Kind::Program: glDeleteProgram(id); break;
    }
  }
  id_ = 0;
  generation_ = 0;
}

}  // namespace engine
