#pragma once
// Reads a glTF 2.0 binary (.glb) into one mesh: every triangle primitive of the default scene,
// placed by its node transforms, with normals (flat ones computed when the file has none),
// vertex colours times the material's base colour (how low-poly models colour their parts),
// the first uv set and the skin (joints, weights, inverse bind matrices, joint names).
// glTF is right-handed with +X to the model's left; the engine shows +X on the right, so X is
// mirrored on the way in and triangles are turned round to keep their outward sides.
//
// The parse and the accessor reads are shared with the other readers of the same files
// (GltfAnimationLoader), so that every one of them checks a file the same way.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/MeshData.h"

namespace tinygltf {
class Model;
struct Scene;
}  // namespace tinygltf

namespace engine {

class GltfLoader {
 public:
  // Nullopt with the reason in `error`.
  static std::optional<MeshData> Load(const std::string& bytes, std::string& error);

  // The file's glTF document, without its images; false with the reason in `error`.
  static bool Parse(const std::string& bytes, tinygltf::Model& model, std::string& error);
  // The scene a reader shows: the default one, or the first; null with the reason in `error`.
  static const tinygltf::Scene* DefaultScene(const tinygltf::Model& model, std::string& error);
  // Every element of an accessor as up to 16 floats; false when it points outside its buffer.
  static bool ReadAccessor(const tinygltf::Model& model, int index, std::vector<std::array<float, 16>>& out,
                           std::string& error);
};

}  // namespace engine
