/*
 * Lays a model's clips one after another in atlas rows and turns a clip time into a row position
 * there. Clip materials and crowds are built on first request and then shared, with one lock
 * guarding both caches because the methods that fill them are const.
 */
#include "engine/anim/BakedAnimationSet.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/BakedCrowd.h"

namespace engine {

BakedAnimationSet::BakedAnimationSet(std::string model, std::vector<Clip> clips)
    : model_(std::move(model)), clips_(std::move(clips)) {
  for (size_t k = 0; k < clips_.size(); ++k) {
    Clip& c = clips_[k];
    c.firstRow = atlasRows_;
    // Each clip takes one row more than its height: after a 30-row clip at row 0, the next starts
    // at 31.
    atlasRows_ += c.baked->Height() + 1;
    index_[c.baked->AnimMap().get()] = static_cast<int>(k);
    // The first clip of a name keeps it. try_emplace stands left of && so that later names are
    // still indexed once a duplicate has been found.
    uniqueNames_ = names_.try_emplace(c.name, static_cast<int>(k)).second && uniqueNames_;
  }
}

int BakedAnimationSet::IndexOf(const Texture* animMap) const {
  const auto it = index_.find(animMap);
  return it == index_.end() ? -1 : it->second;
}

int BakedAnimationSet::ClipNamed(const std::string& name) const {
  const auto it = names_.find(name);
  return it == names_.end() ? -1 : it->second;
}

BakedAnimationSet::ClipRows BakedAnimationSet::Rows(size_t clip) const {
  const Clip& c = clips_[clip];
  return {static_cast<float>(c.firstRow), static_cast<float>(c.baked->Height()), c.baked->AnimLen(), c.baked->Loop()};
}

float BakedAnimationSet::ClipRows::At(float seconds) const {
  const float u = length > 0 ? seconds / length : 0.0f;
  float f;
  if (loop) {
    // Taking off the floor wraps negative times too. With 30 rows and a 1 s clip, 1.25 s gives
    // 0.25 * 30 = 7.5.
    f = (u - std::floor(u)) * rows;
    if (f >= rows) f -= rows;  // rounding just below a whole loop
  } else {
    // A clip that does not loop holds its last row, 29 of 30, from there on.
    f = std::min(std::clamp(u, 0.0f, 1.0f) * rows, rows - 1);
  }
  return firstRow + f;
}

std::shared_ptr<const Material> BakedAnimationSet::ClipMaterial(const std::shared_ptr<const Material>& base,
                                                                size_t clip) const {
  if (!base || clip >= clips_.size()) return nullptr;
  std::lock_guard guard(lock_);
  auto [it, added] = materials_.try_emplace(base.get());
  Materials& m = it->second;
  if (added) {
    // Holding the base keeps its address from being reused by another material while it serves as
    // the key.
    m.base = base;
    for (const Clip& c : clips_) {
      auto material = std::make_shared<Material>(*base);
      material->SetTexture("_AnimMap", c.baked->AnimMap());
      material->SetFloat("_AnimLen", c.baked->AnimLen());
      m.clips.push_back(std::move(material));
    }
  }
  return m.clips[clip];
}

std::shared_ptr<const BakedCrowd> BakedAnimationSet::Crowd(const std::shared_ptr<const Material>& base,
                                                           const std::shared_ptr<const Mesh>& mesh) const {
  if (!base || !mesh) return nullptr;
  std::lock_guard guard(lock_);
  // The lock stays held while a crowd is built, so simultaneous callers get the same one.
  auto& crowd = crowds_[{base.get(), mesh.get()}];
  if (!crowd) crowd = std::make_shared<const BakedCrowd>(*this, mesh, base);
  return crowd;
}

}  // namespace engine
