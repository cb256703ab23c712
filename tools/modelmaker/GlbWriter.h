#pragma once
// Writes a ModelSpec as binary glTF (.glb), in glTF's axes (see GltfAxes): one buffer, non-interleaved attributes (POSITION,
// NORMAL, COLOR_0, TEXCOORD_0, and JOINTS_0 / WEIGHTS_0 on skinned meshes), 16-bit indices, one
// material per surface kind, the skin with its inverse bind matrices, and one glTF animation
// per clip with a key at every frame (linear interpolation) and extras {"loop", "frameRate"}.
#include <filesystem>

#include "tools/modelmaker/ModelSpec.h"

namespace tinygltf {
class Model;
}

namespace modelmaker {

class GlbWriter {
 public:
  static void Write(const ModelSpec& spec, const std::filesystem::path& file);
  static tinygltf::Model Build(const ModelSpec& spec);
};

}  // namespace modelmaker
