#pragma once
// Reads a glTF 2.0 binary (.glb) into one mesh: every triangle primitive of the default scene,
// placed by its node transforms, with normals (flat ones computed when the file has none),
// vertex colours times the material's base colour (how low-poly models colour their parts),
// the first uv set and the skin (joints, weights, inverse bind matrices, joint names).
// glTF is right-handed with +X to the model's left; the engine shows +X on the right, so X is
// mirrored on the way in and triangles are turned round to keep their outward sides.
#include <optional>
#include <string>

#include "engine/render/MeshData.h"

namespace engine {

class GltfLoader {
 public:
  // Nullopt with the reason in `error`.
  static std::optional<MeshData> Load(const std::string& bytes, std::string& error);
};

}  // namespace engine
