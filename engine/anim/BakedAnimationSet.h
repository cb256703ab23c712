#pragma once
// Every baked clip of one model, and the one texture a crowd of that model draws from.
//
// Each clip has its own texture (what a clip's material names as "_AnimMap"). For drawing a
// whole crowd in one instanced call per model, the clips are also stacked into one atlas:
//   row 0          the clip table: texel k = (first row, row count, length in s, loops ? 1 : 0)
//                  of clip k
//   rows 1 ...     the clips' rows one after the other, in clip order
// An instance then names its clips by index (IndexOf) instead of by texture.
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/BakedClip.h"
#include "engine/render/Material.h"

namespace engine {

class BakedAnimationSet {
 public:
  struct Clip {
    std::string name;  // the clip's name ("run2")
    std::shared_ptr<const BakedClip> baked;
    int firstRow = 0;  // in the atlas
  };

  BakedAnimationSet(std::string model, std::vector<Clip> clips);

  const std::string& Model() const { return model_; }
  const std::vector<Clip>& Clips() const { return clips_; }
  const std::shared_ptr<const Texture>& Atlas() const { return atlas_; }
  // The index of the clip whose own texture is `animMap`; -1 for any other texture.
  int IndexOf(const Texture* animMap) const;

  // Clip k's material: a copy of `base` with "_AnimMap" = the clip's texture and "_AnimLen" =
  // its length. Made once per base material and shared by every player of this model.
  std::shared_ptr<const Material> ClipMaterial(const std::shared_ptr<const Material>& base, size_t clip) const;
  // The material the crowd draws with: a copy of `base` with instancing on and "_AnimMap" =
  // the atlas. One per base material, so a model's crowd is one batch.
  std::shared_ptr<const Material> CrowdMaterial(const std::shared_ptr<const Material>& base) const;

 private:
  struct Materials {
    std::shared_ptr<const Material> base;  // keeps the key's address alive
    std::vector<std::shared_ptr<const Material>> clips;
    std::shared_ptr<const Material> crowd;
  };
  const Materials& MaterialsFor(const std::shared_ptr<const Material>& base) const;

  std::string model_;
  std::vector<Clip> clips_;
  std::shared_ptr<const Texture> atlas_;
  std::unordered_map<const Texture*, int> index_;
  mutable std::mutex lock_;
  mutable std::unordered_map<const Material*, Materials> materials_;
};

}  // namespace engine
