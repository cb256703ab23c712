/*
 * Converts between the baker's texture record and the engine's map type, leaving the byte layout
 * to the engine's serializer and parser.
 */
#include "tools/animbaker/AnimMapFile.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/anim/AnimMapFile.h"

namespace animbaker {

void AnimMapFile::Write(const std::filesystem::path& file, const BakedData& baked, const AnimMapInfo& info) {
  const engine::BakedAnimMap map{baked.name,       baked.animLen,  baked.animMapWidth, baked.animMapHeight,
                                 info.vertexCount, info.frameRate, info.loop,          baked.rawAnimMap};
  const std::string bytes = engine::AnimMapFile::Serialize(map);
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A failed open is caught here too, since writing to an unopened stream leaves it in a failed
  // state.
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

BakedData AnimMapFile::Read(const std::filesystem::path& file, AnimMapInfo* info) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string error;
  // A file that cannot be opened arrives here as empty bytes, so Parse decides what becomes of it.
  std::optional<engine::BakedAnimMap> map = engine::AnimMapFile::Parse(bytes, error);
  if (!map) throw std::runtime_error(file.string() + ": " + error);
  if (info) *info = {map->vertexCount, map->frameRate, map->loop};
  // The initialisers are positional: BakedData has the texels before the width and height.
  return BakedData{map->name, map->animLen, std::move(map->rawAnimMap), map->animMapWidth, map->animMapHeight};
}

}  // namespace animbaker
