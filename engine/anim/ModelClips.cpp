/*
 * Registers a .glb decoder during static initialization, so the resource layer can build a model's
 * node clips from its bytes, and looks clips up by name with a linear scan.
 */
#include "engine/anim/ModelClips.h"

#include "engine/render/GltfAnimationLoader.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

std::shared_ptr<const ModelClips> DecodeGlb(const std::string& bytes, std::string& error) {
  auto clips = GltfAnimationLoader::Load(bytes, error);
  return clips ? std::make_shared<const ModelClips>(std::move(*clips)) : nullptr;
}

// The comma expression discards the registration's result and yields true.
const bool kRegistered [[maybe_unused]] = (Resources::RegisterDecoder<ModelClips>({".glb"}, DecodeGlb), true);

}  // namespace

int ModelClips::IndexOf(const std::string& name) const {
  for (size_t i = 0; i < clips_.size(); ++i)
    if (clips_[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace engine
