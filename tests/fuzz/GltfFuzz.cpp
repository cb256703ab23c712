// The model loader: any bytes give a mesh or a reason; a mesh's arrays agree and its indices
// stay within its vertices.
#include "engine/render/GltfLoader.h"
#include "tests/fuzz/FuzzTargets.h"

namespace fuzz {

void Gltf(std::string_view input) {
  std::string error;
  const auto mesh = engine::GltfLoader::Load(std::string(input), error);
  if (!mesh) {
    Check(!error.empty(), "a refused model must say why");
    return;
  }
  const size_t n = mesh->positions.size();
  Check(mesh->normals.size() == n && mesh->colors.size() == n && mesh->uvs.size() == n, "vertex arrays differ");
  Check(mesh->indices.size() % 3 == 0 && !mesh->indices.empty(), "not whole triangles");
  for (uint32_t i : mesh->indices) Check(i < n, "an index past the vertices");
  Check(mesh->joints.empty() || (mesh->joints.size() == n && mesh->weights.size() == n), "skin arrays differ");
}

}  // namespace fuzz
