/*
 * Packs a mesh's separate attribute arrays into GL buffers and binds them for drawing. Bind is the
 * way in: it creates the GL objects if the vertex array is not live, binds that array, and uploads
 * only when the version has changed. Create records the attribute layout once, so Upload just
 * refills the buffers and switches the skin attributes on or off. Upload needs the vertex array
 * bound beforehand.
 */
#include "engine/render/MeshBuffers.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <vector>

namespace engine {
namespace {

struct GpuVertex {
  glm::vec3 position;
  glm::vec3 normal;
  glm::u8vec4 color;
  glm::vec2 uv;
};
// 12 + 12 + 4 + 8 bytes: no padding, so every byte uploaded is vertex data.
static_assert(sizeof(GpuVertex) == 36);

struct GpuSkin {
  glm::u16vec4 joints;
  glm::vec4 weights;
};
static_assert(sizeof(GpuSkin) == 24);

template <class T>
T At(const std::vector<T>& v, size_t i, T fallback) {
  // An array that is empty or too short yields the fallback instead of a read past its end.
  return i < v.size() ? v[i] : fallback;
}

void Attribute(GLuint location, GLint size, GLenum type, GLboolean normalized, GLsizei stride, size_t offset) {
  glEnableVertexAttribArray(location);
  // The attribute remembers the buffer bound to GL_ARRAY_BUFFER at this moment, so the right one
  // must be bound before the call.
  glVertexAttribPointer(location, size, type, normalized, stride, reinterpret_cast<const void*>(offset));
}

}  // namespace

void MeshBuffers::Create() {
  vao_ = GlObject(GlObject::Kind::VertexArray);
  vertices_ = GlObject(GlObject::Kind::Buffer);
  skin_ = GlObject(GlObject::Kind::Buffer);
  indices_ = GlObject(GlObject::Kind::Buffer);
  // New buffers are empty, and a Mesh counts its versions from 1, so 0 makes Bind upload.
  version_ = 0;
  glBindVertexArray(vao_.Id());
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.Id());
  constexpr GLsizei stride = sizeof(GpuVertex);
  Attribute(0, 3, GL_FLOAT, GL_FALSE, stride, offsetof(GpuVertex, position));
  Attribute(1, 3, GL_FLOAT, GL_FALSE, stride, offsetof(GpuVertex, normal));
  Attribute(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, offsetof(GpuVertex, color));
  Attribute(3, 2, GL_FLOAT, GL_FALSE, stride, offsetof(GpuVertex, uv));
  glBindBuffer(GL_ARRAY_BUFFER, skin_.Id());
  glEnableVertexAttribArray(4);
  // The integer variant keeps joint indices whole in the shader; the plain call would turn them
  // into floats.
  glVertexAttribIPointer(4, 4, GL_UNSIGNED_SHORT, sizeof(GpuSkin),
                         reinterpret_cast<const void*>(offsetof(GpuSkin, joints)));
  Attribute(5, 4, GL_FLOAT, GL_FALSE, sizeof(GpuSkin), offsetof(GpuSkin, weights));
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.Id());
}

void MeshBuffers::Upload(const MeshData& data) {
  const size_t n = data.positions.size();
  std::vector<GpuVertex> vertices(n);
  for (size_t i = 0; i < n; ++i)
    vertices[i] = {data.positions[i], At(data.normals, i, glm::vec3(0, 1, 0)),
                   At(data.colors, i, glm::u8vec4(255)), At(data.uvs, i, glm::vec2(0))};
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.Id());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(n * sizeof(GpuVertex)), vertices.data(), GL_STATIC_DRAW);

  std::vector<GpuSkin> skin(data.joints.empty() ? 0 : n);
  for (size_t i = 0; i < skin.size(); ++i)
    skin[i] = {At(data.joints, i, glm::u16vec4(0)), At(data.weights, i, glm::vec4(0))};
  glBindBuffer(GL_ARRAY_BUFFER, skin_.Id());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(skin.size() * sizeof(GpuSkin)), skin.data(), GL_STATIC_DRAW);
  // Without skin data the attributes read as constants instead of from an empty buffer.
  if (skin.empty()) {
    glDisableVertexAttribArray(4);
    glDisableVertexAttribArray(5);
  } else {
    glEnableVertexAttribArray(4);
    glEnableVertexAttribArray(5);
  }

  // The index buffer needs no bind here: its binding is part of the vertex array that Bind has
  // made current.
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
               data.indices.data(), GL_STATIC_DRAW);
}

void MeshBuffers::Bind(const MeshData& data, uint64_t version) {
  if (!vao_.IsLive()) Create();
  glBindVertexArray(vao_.Id());
  if (version_ == version) return;
  Upload(data);
  version_ = version;
}

}  // namespace engine
