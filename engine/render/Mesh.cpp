#include "engine/render/Mesh.h"

#include "engine/render/GltfLoader.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

std::shared_ptr<const Mesh> LoadGlb(const std::string& path, const std::filesystem::path& file,
                                    std::vector<ContentError>& errors) {
  auto bytes = Resources::ReadFile(file);
  if (!bytes) {
    errors.push_back({path, "", "cannot read file"});
    return nullptr;
  }
  std::string error;
  auto data = GltfLoader::Load(*bytes, error);
  if (!data) {
    errors.push_back({path, "", error});
    return nullptr;
  }
  return std::make_shared<const Mesh>(std::move(*data));
}

const bool kRegistered [[maybe_unused]] = (Resources::RegisterLoader<Mesh>({".glb"}, LoadGlb), true);

}  // namespace

Mesh::Mesh(MeshData data) : data_(std::move(data)), bounds_(MeshBounds::Of(data_)) {}

void Mesh::SetData(MeshData data) {
  data_ = std::move(data);
  bounds_ = MeshBounds::Of(data_);
  ++version_;
}

void Mesh::Bind() const { gpu_.Bind(data_, version_); }

}  // namespace engine
