#include "tools/animbaker/AnimMapFile.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace animbaker {

namespace {

constexpr char kMagic[8] = {'D', 'D', 'A', 'N', 'I', 'M', 'A', 'P'};
constexpr size_t kTexelBytes = 8;

size_t Padded(size_t n) { return (n + 7) / 8 * 8; }

}  // namespace

void AnimMapFile::Write(const std::filesystem::path& file, const BakedData& baked, const AnimMapInfo& info) {
  const std::string header = nlohmann::json{{"name", baked.name},
                                            {"animLen", baked.animLen},
                                            {"animMapWidth", baked.animMapWidth},
                                            {"animMapHeight", baked.animMapHeight},
                                            {"format", "RGBA16F"},
                                            {"vertexCount", info.vertexCount},
                                            {"frameRate", info.frameRate},
                                            {"loop", info.loop}}
                                 .dump();
  std::string bytes(kMagic, sizeof(kMagic));
  const auto length = static_cast<uint32_t>(header.size());
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((length >> (8 * i)) & 0xff));
  bytes += header;
  bytes.resize(Padded(bytes.size()), '\0');
  bytes.append(reinterpret_cast<const char*>(baked.rawAnimMap.data()), baked.rawAnimMap.size());
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

BakedData AnimMapFile::Read(const std::filesystem::path& file, AnimMapInfo* info) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto fail = [&](const std::string& why) { return std::runtime_error(file.string() + ": " + why); };
  if (bytes.size() < 12 || std::memcmp(bytes.data(), kMagic, sizeof(kMagic)) != 0) throw fail("not a baked texture");
  uint32_t length = 0;
  for (int i = 0; i < 4; ++i) length |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[8 + i])) << (8 * i);
  if (12 + static_cast<size_t>(length) > bytes.size()) throw fail("header runs past the end");
  const nlohmann::json header = nlohmann::json::parse(bytes.substr(12, length), nullptr, false);
  if (header.is_discarded() || header.value("format", "") != "RGBA16F") throw fail("bad header");
  BakedData baked;
  baked.name = header.value("name", "");
  baked.animLen = header.value("animLen", 0.0f);
  baked.animMapWidth = header.value("animMapWidth", 0);
  baked.animMapHeight = header.value("animMapHeight", 0);
  const size_t start = Padded(12 + length);
  const size_t size = static_cast<size_t>(baked.animMapWidth) * baked.animMapHeight * kTexelBytes;
  if (baked.animMapWidth <= 0 || baked.animMapHeight <= 0 || start + size != bytes.size()) throw fail("bad texel data");
  baked.rawAnimMap.assign(bytes.begin() + static_cast<std::ptrdiff_t>(start), bytes.end());
  if (info) *info = {header.value("vertexCount", 0), header.value("frameRate", 30.0f), header.value("loop", true)};
  return baked;
}

}  // namespace animbaker
