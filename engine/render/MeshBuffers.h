#pragma once
// The GL side of one mesh: a vertex array with an interleaved vertex buffer, a skin buffer and
// an index buffer. Attribute locations are fixed for every shader:
//   0 position, 1 normal, 2 colour, 3 uv, 4 joints (integers), 5 weights,
//   6..9 instance model matrix, 10 instance data (set per instanced draw by the renderer).
#include <cstdint>

#include "engine/render/GlObject.h"
#include "engine/render/MeshData.h"

namespace engine {

class MeshBuffers {
 public:
  static constexpr uint32_t kInstanceModelLocation = 6;
  static constexpr uint32_t kInstanceDataLocation = 10;

  // Binds the vertex array, uploading `data` first when `version` differs from what was
  // uploaded or the graphics device is new.
  void Bind(const MeshData& data, uint64_t version);

 private:
  void Create();
  void Upload(const MeshData& data);

  GlObject vao_;
  GlObject vertices_;
  GlObject skin_;
  GlObject indices_;
  uint64_t version_ = 0;
};

}  // namespace engine
