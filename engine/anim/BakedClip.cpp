#include "engine/anim/BakedClip.h"

#include "engine/anim/AnimMapFile.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

std::shared_ptr<const BakedClip> LoadBakedClip(const std::string& path, const std::filesystem::path& file,
                                               std::vector<ContentError>& errors) {
  auto bytes = Resources::ReadFile(file);
  if (!bytes) {
    errors.push_back({path, "", "cannot read file"});
    return nullptr;
  }
  std::string error;
  std::optional<BakedAnimMap> map = AnimMapFile::Parse(*bytes, error);
  if (!map) {
    errors.push_back({path, "", error});
    return nullptr;
  }
  return std::make_shared<const BakedClip>(std::move(*map));
}

const bool kRegistered [[maybe_unused]] =
    (Resources::RegisterLoader<BakedClip>({".animMap"}, LoadBakedClip), true);

}  // namespace

BakedClip::BakedClip(BakedAnimMap map)
    : name_(std::move(map.name)),
      animLen_(map.animLen),
      vertexCount_(map.vertexCount),
      loop_(map.loop),
      texture_(std::make_shared<const Texture>(map.animMapWidth, map.animMapHeight, std::move(map.rawAnimMap),
                                               Texture::Format::Rgba16F)) {}

}  // namespace engine
