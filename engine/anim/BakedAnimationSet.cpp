#include "engine/anim/BakedAnimationSet.h"

#include <algorithm>
#include <cstring>

#include <glm/gtc/packing.hpp>

#include "engine/anim/AnimMapFile.h"

namespace engine {
namespace {

void PutTexel(std::vector<uint8_t>& bytes, size_t texel, const glm::vec4& value) {
  for (int c = 0; c < 4; ++c) {
    const uint16_t half = glm::packHalf1x16(value[c]);
    bytes[texel * AnimMapFile::kTexelBytes + 2 * c] = static_cast<uint8_t>(half & 0xff);
    bytes[texel * AnimMapFile::kTexelBytes + 2 * c + 1] = static_cast<uint8_t>(half >> 8);
  }
}

}  // namespace

BakedAnimationSet::BakedAnimationSet(std::string model, std::vector<Clip> clips)
    : model_(std::move(model)), clips_(std::move(clips)) {
  int width = static_cast<int>(clips_.size());
  int rows = 1;
  for (Clip& c : clips_) {
    c.firstRow = rows;
    rows += c.baked->Height();
    width = std::max(width, c.baked->Width());
  }
  const size_t rowBytes = static_cast<size_t>(width) * AnimMapFile::kTexelBytes;
  std::vector<uint8_t> bytes(rowBytes * static_cast<size_t>(rows), 0);
  for (size_t k = 0; k < clips_.size(); ++k) {
    const Clip& c = clips_[k];
    PutTexel(bytes, k,
             {static_cast<float>(c.firstRow), static_cast<float>(c.baked->Height()), c.baked->AnimLen(),
              c.baked->Loop() ? 1.0f : 0.0f});
    const std::vector<uint8_t>& texels = c.baked->AnimMap()->Pixels();
    const size_t clipRowBytes = static_cast<size_t>(c.baked->Width()) * AnimMapFile::kTexelBytes;
    for (int r = 0; r < c.baked->Height(); ++r)
      std::memcpy(bytes.data() + rowBytes * static_cast<size_t>(c.firstRow + r), texels.data() + clipRowBytes * r,
                  clipRowBytes);
    index_[c.baked->AnimMap().get()] = static_cast<int>(k);
  }
  atlas_ = std::make_shared<const Texture>(width, rows, std::move(bytes), Texture::Format::Rgba16F);
}

int BakedAnimationSet::IndexOf(const Texture* animMap) const {
  const auto it = index_.find(animMap);
  return it == index_.end() ? -1 : it->second;
}

const BakedAnimationSet::Materials& BakedAnimationSet::MaterialsFor(const std::shared_ptr<const Material>& base) const {
  std::lock_guard guard(lock_);
  auto [it, added] = materials_.try_emplace(base.get());
  if (!added) return it->second;
  Materials& m = it->second;
  m.base = base;
  for (const Clip& c : clips_) {
    auto clip = std::make_shared<Material>(*base);
    clip->SetTexture("_AnimMap", c.baked->AnimMap());
    clip->SetFloat("_AnimLen", c.baked->AnimLen());
    m.clips.push_back(std::move(clip));
  }
  auto crowd = std::make_shared<Material>(*base);
  crowd->SetInstancing(true);
  crowd->SetTexture("_AnimMap", atlas_);
  m.crowd = std::move(crowd);
  return m;
}

std::shared_ptr<const Material> BakedAnimationSet::ClipMaterial(const std::shared_ptr<const Material>& base,
                                                                size_t clip) const {
  if (!base || clip >= clips_.size()) return nullptr;
  return MaterialsFor(base).clips[clip];
}

std::shared_ptr<const Material> BakedAnimationSet::CrowdMaterial(const std::shared_ptr<const Material>& base) const {
  return base ? MaterialsFor(base).crowd : nullptr;
}

}  // namespace engine
