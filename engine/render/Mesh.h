#pragma once
// A triangle mesh: its vertex data, its bounds, and its GL buffers (uploaded on first draw and
// again after each change). Loaded from glTF binary files through the resource layer
// ("Models/Car01" is content/Models/Car01.glb), built by MeshPrimitives, or filled by code
// (text, lines).
#include <cstdint>

#include "engine/render/MeshBounds.h"
#include "engine/render/MeshBuffers.h"
#include "engine/render/MeshData.h"

namespace engine {

class Mesh {
 public:
  Mesh() = default;
  explicit Mesh(MeshData data);

  const MeshData& Data() const { return data_; }
  void SetData(MeshData data);
  const MeshBounds& Bounds() const { return bounds_; }
  int IndexCount() const { return static_cast<int>(data_.indices.size()); }
  // Binds the vertex array for drawing (a graphics device must be current).
  void Bind() const;

 private:
  MeshData data_;
  MeshBounds bounds_;
  uint64_t version_ = 1;
  mutable MeshBuffers gpu_;
};

}  // namespace engine
