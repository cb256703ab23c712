/*
 * Builds the mesh, atlas texture and two materials that a crowd of one model is drawn with. Weld
 * merges vertices that look and move alike and lists the model vertex kept for each; the mesh and
 * the atlas are both built from that list, so mesh vertex j and atlas column j are the same
 * vertex.
 */
#include "engine/anim/BakedCrowd.h"

#include <cstring>
#include <string>
#include <unordered_map>

#include "engine/anim/AnimMapFile.h"
#include "engine/anim/BakedAnimationSet.h"

namespace engine {
namespace {

constexpr size_t kTexel = AnimMapFile::kTexelBytes;
constexpr uint8_t kNoTexel[kTexel] = {};

// Vertex `column`'s texel in row `row` of a clip's texture; zeros past the baked columns.
const uint8_t* ClipTexel(const BakedClip& clip, size_t column, int row) {
  if (column >= static_cast<size_t>(clip.Width())) return kNoTexel;
  // Texels are stored row by row: column 5 of row 2 in a map 100 wide is at byte (200 + 5) * 8 =
  // 1640.
  return clip.AnimMap()->Pixels().data() + (static_cast<size_t>(row) * clip.Width() + column) * kTexel;
}

template <typename T>
void Append(std::string& bytes, const T& value) {
  // Copies the raw bytes, so T must be trivially copyable. Keys compare bit for bit: 0.0 and -0.0
  // count as different and merely stay unmerged.
  bytes.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

// Everything that makes vertex i look and move as it does.
std::string VertexKey(const BakedAnimationSet& set, const MeshData& data, size_t i) {
  std::string key;
  Append(key, data.positions[i]);
  // A vertex without a colour gets a shorter key, so it never merges with a coloured one.
  if (i < data.colors.size()) Append(key, data.colors[i]);
  for (const BakedAnimationSet::Clip& c : set.Clips())
    for (int r = 0; r < c.baked->Height(); ++r)
      key.append(reinterpret_cast<const char*>(ClipTexel(*c.baked, i, r)), kTexel);
  return key;
}

// The welded vertex of every model vertex, and (in `sources`) the model vertex of each welded one.
std::vector<uint32_t> Weld(const BakedAnimationSet& set, const MeshData& data, std::vector<uint32_t>& sources) {
  std::unordered_map<std::string, uint32_t> seen;
  std::vector<uint32_t> welded(data.positions.size());
  for (size_t i = 0; i < welded.size(); ++i) {
    // The next free number is the count of sources so far, and it is used only if the key is new.
    // Vertices A, B, A give welded 0, 1, 0 and sources 0, 1.
    auto [it, added] = seen.try_emplace(VertexKey(set, data, i), static_cast<uint32_t>(sources.size()));
    if (added) sources.push_back(static_cast<uint32_t>(i));
    welded[i] = it->second;
  }
  return welded;
}

MeshData BuildWeldedMesh(const MeshData& data, const std::vector<uint32_t>& welded,
                         const std::vector<uint32_t>& sources) {
  MeshData out;
  // The sources ascend, so if the colours run out early the coloured vertices still come first and
  // each colour stays with its position.
  for (uint32_t i : sources) {
    out.positions.push_back(data.positions[i]);
    if (i < data.colors.size()) out.colors.push_back(data.colors[i]);
  }
  out.indices.reserve(data.indices.size());
  for (uint32_t index : data.indices) out.indices.push_back(welded[index]);
  return out;
}

std::shared_ptr<const Texture> BuildAtlas(const BakedAnimationSet& set, const std::vector<uint32_t>& sources) {
  const size_t width = sources.size();
  std::vector<uint8_t> bytes(width * static_cast<size_t>(set.AtlasRows()) * kTexel, 0);
  const auto put = [&](int atlasRow, const BakedClip& clip, int clipRow) {
    uint8_t* row = bytes.data() + static_cast<size_t>(atlasRow) * width * kTexel;
    for (size_t j = 0; j < width; ++j) std::memcpy(row + j * kTexel, ClipTexel(clip, sources[j], clipRow), kTexel);
  };
  for (const BakedAnimationSet::Clip& c : set.Clips()) {
    const int rows = c.baked->Height();
    for (int r = 0; r < rows; ++r) put(c.firstRow + r, *c.baked, r);
    // The extra row lets the last pose blend onwards: in a looping clip of 20 rows, position 19.5
    // mixes row 19 with a copy of row 0.
    put(c.firstRow + rows, *c.baked, c.baked->Loop() ? 0 : rows - 1);
  }
  return std::make_shared<const Texture>(static_cast<int>(width), set.AtlasRows(), std::move(bytes),
                                         Texture::Format::Rgba16F);
}

}  // namespace

// BakedAnimationSet::Crowd calls this while holding the set's lock, which is not recursive, so
// nothing here may call Crowd or ClipMaterial on that set.
BakedCrowd::BakedCrowd(const BakedAnimationSet& set, std::shared_ptr<const Mesh> mesh,
                       std::shared_ptr<const Material> base)
    : source_(std::move(mesh)), base_(std::move(base)) {
  const MeshData& data = source_->Data();
  // Weld fills sources_, so it must run before the mesh and atlas are built.
  const std::vector<uint32_t> welded = Weld(set, data, sources_);
  mesh_ = std::make_shared<const Mesh>(BuildWeldedMesh(data, welded, sources_));
  atlas_ = BuildAtlas(set, sources_);
  auto plain = std::make_shared<Material>(*base_);
  plain->SetInstancing(true);
  plain->SetTexture("_AnimMap", atlas_);
  // Copied only after instancing and the atlas are set, so both materials share them and differ
  // just in the keyword.
  auto fading = std::make_shared<Material>(*plain);
  fading->EnableKeyword("_CCROSS_FADE");
  plain_ = std::move(plain);
  fading_ = std::move(fading);
}

}  // namespace engine
