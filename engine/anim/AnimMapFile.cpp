/*
 * Turns a baked clip into the bytes of its file and back. Serialize and Parse both take the texel
 * offset from TexelStart, so writer and reader agree on the padding. Parse checks the magic, the
 * header length, the JSON, the field types and finally the texel size, and each step relies on the
 * ones before it. The first failure ends it with a reason in the error string.
 */
#include "engine/anim/AnimMapFile.h"

#include <cstdint>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Reads header[key] into `out` when it is there and `isKind` says it has the right type; a
// missing key keeps `out`'s default, a value of another type fails.
template <class T>
bool Read(const nlohmann::json& header, const char* key, bool (nlohmann::json::*isKind)() const noexcept, T& out) {
  const auto it = header.find(key);
  if (it == header.end()) return true;
  // The type is tested first because get throws on a mismatched value.
  if (!((*it).*isKind)()) return false;
  out = it->get<T>();
  return true;
}

}  // namespace

size_t AnimMapFile::TexelStart(size_t headerLength) {
  const size_t end = kMagic.size() + kLengthBytes + headerLength;
  // Rounds up to a multiple of 8: a 150-byte header ends at 162, so texels start at 168, while one
  // of 148 ends at 160 and needs no padding.
  return (end + 7) / 8 * 8;
}

std::string AnimMapFile::Serialize(const BakedAnimMap& map) {
  const std::string header = nlohmann::json{{"name", map.name},
                                            {"animLen", map.animLen},
                                            {"animMapWidth", map.animMapWidth},
                                            {"animMapHeight", map.animMapHeight},
                                            {"format", kFormat},
                                            {"vertexCount", map.vertexCount},
                                            {"frameRate", map.frameRate},
                                            {"loop", map.loop}}
                                 .dump();
  std::string bytes(kMagic);
  const auto length = static_cast<uint32_t>(header.size());
  // Shifting bytes out keeps the file the same on any host byte order: 300 is written as 2c 01 00
  // 00.
  for (size_t i = 0; i < kLengthBytes; ++i) bytes.push_back(static_cast<char>((length >> (8 * i)) & 0xff));
  bytes += header;
  bytes.resize(TexelStart(header.size()), '\0');
  bytes.append(reinterpret_cast<const char*>(map.rawAnimMap.data()), map.rawAnimMap.size());
  return bytes;
}

std::optional<BakedAnimMap> AnimMapFile::Parse(std::string_view bytes, std::string& error) {
  const size_t lengthAt = kMagic.size();
  if (bytes.size() < lengthAt + kLengthBytes || bytes.substr(0, kMagic.size()) != kMagic) {
    error = "not a baked texture";
    return std::nullopt;
  }
  size_t length = 0;
  for (size_t i = 0; i < kLengthBytes; ++i)
    length |= static_cast<size_t>(static_cast<uint8_t>(bytes[lengthAt + i])) << (8 * i);
  const size_t headerAt = lengthAt + kLengthBytes;
  // The size check above keeps this subtraction from wrapping below zero.
  if (length > bytes.size() - headerAt) {
    error = "header runs past the end";
    return std::nullopt;
  }
  // With exceptions off, malformed JSON gives a discarded value, which the is_object test then
  // rejects.
  const nlohmann::json header = nlohmann::json::parse(bytes.substr(headerAt, length), nullptr, false);
  if (!header.is_object() || !header.contains("format") || header["format"] != kFormat) {
    error = "bad header";
    return std::nullopt;
  }
  BakedAnimMap map;
  const bool typed = Read(header, "name", &nlohmann::json::is_string, map.name) &&
                     Read(header, "animLen", &nlohmann::json::is_number, map.animLen) &&
                     Read(header, "animMapWidth", &nlohmann::json::is_number, map.animMapWidth) &&
                     Read(header, "animMapHeight", &nlohmann::json::is_number, map.animMapHeight) &&
                     Read(header, "vertexCount", &nlohmann::json::is_number, map.vertexCount) &&
                     Read(header, "frameRate", &nlohmann::json::is_number, map.frameRate) &&
                     Read(header, "loop", &nlohmann::json::is_boolean, map.loop);
  if (!typed) {
    error = "bad header";
    return std::nullopt;
  }
  const size_t start = TexelStart(length);
  // A missing width or height is still 0 here and fails. The start test must precede the
  // subtraction, which is unsigned, and the size must match exactly: 100 x 31 texels need 24800
  // bytes.
  const bool sized = map.animMapWidth > 0 && map.animMapHeight > 0 && map.animMapWidth <= 4096 &&
                     map.animMapHeight <= 4096 && start <= bytes.size() &&
                     bytes.size() - start == static_cast<size_t>(map.animMapWidth) * map.animMapHeight * kTexelBytes;
  if (!sized) {
    error = "bad texel data";
    return std::nullopt;
  }
  map.rawAnimMap.assign(bytes.begin() + static_cast<std::ptrdiff_t>(start), bytes.end());
  return map;
}

}  // namespace engine
