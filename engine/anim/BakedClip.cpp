/*
 * Makes a clip resource from the bytes of a .animMap file: the decoder, registered during static
 * initialisation, parses them, and a failed parse gives null with Parse's reason left in the error
 * string.
 */
#include "engine/anim/BakedClip.h"

#include "engine/anim/AnimMapFile.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

std::shared_ptr<const BakedClip> DecodeBakedClip(const std::string& bytes, std::string& error) {
  std::optional<BakedAnimMap> map = AnimMapFile::Parse(bytes, error);
  return map ? std::make_shared<const BakedClip>(std::move(*map)) : nullptr;
}

const bool kRegistered [[maybe_unused]] =
    (Resources::RegisterDecoder<BakedClip>({".animMap"}, DecodeBakedClip), true);

}  // namespace

// The texels are handed on by move; the width and height beside them are plain ints, which that
// move leaves intact.
BakedClip::BakedClip(BakedAnimMap map)
    : name_(std::move(map.name)),
      animLen_(map.animLen),
      vertexCount_(map.vertexCount),
      loop_(map.loop),
      texture_(std::make_shared<const Texture>(map.animMapWidth, map.animMapHeight, std::move(map.rawAnimMap),
                                               Texture::Format::Rgba16F)) {}

}  // namespace engine
