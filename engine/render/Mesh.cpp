/*
 * Keeps vertex data together with the bounds computed from it and a version number that tells the
 * GL buffers when their upload is stale.
 */
#include "engine/render/Mesh.h"

#include "engine/render/GltfLoader.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

std::shared_ptr<const Mesh> DecodeGlb(const std::string& bytes, std::string& error) {
  auto data = GltfLoader::Load(bytes, error);
  return data ? std::make_shared<const Mesh>(std::move(*data)) : nullptr;
}

const bool kRegistered [[maybe_unused]] = (Resources::RegisterDecoder<Mesh>({".glb"}, DecodeGlb), true);

}  // namespace

// data_ is declared before bounds_, so the bounds are measured after the move.
Mesh::Mesh(MeshData data) : data_(std::move(data)), bounds_(MeshBounds::Of(data_)) {}

void Mesh::SetData(MeshData data) {
  data_ = std::move(data);
  bounds_ = MeshBounds::Of(data_);
  ++version_;
}

void Mesh::Bind() const { gpu_.Bind(data_, version_); }

}  // namespace engine
