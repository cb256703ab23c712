#pragma once
// Every baked clip of one model, the clip materials its players share, and the crowds that
// draw it.
//
// Each clip has its own texture (what a clip's material names as "_AnimMap"). A whole crowd of
// one model draws from one atlas instead (BakedCrowd): the clips' rows one after the other, in
// clip order, each clip followed by one extra row, a copy of the pose that comes after its
// last: its first row for a looping clip, its last row for a once-clip. A pose between two
// rows is then always a blend of row r and row r + 1 of the atlas, so an instance names a pose
// by one number, its row position (RowPosition), worked out on the CPU.
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/anim/BakedClip.h"
#include "engine/render/Material.h"

namespace engine {

class BakedCrowd;
class Mesh;

class BakedAnimationSet {
 public:
  struct Clip {
    std::string name;  // the clip's name ("run2")
    std::shared_ptr<const BakedClip> baked;
    int firstRow = 0;  // in the atlas
  };

  // What a row position needs of one clip (RowPosition), small enough for a player to keep
  // beside its own state: a crowd's players then work out their poses without reading the set.
  struct ClipRows {
    float firstRow = 0;
    float rows = 0;    // the clip's own rows (its texture's height)
    float length = 0;  // seconds
    bool loop = false;
    // The row position `seconds` into the clip (see RowPosition).
    float At(float seconds) const;
  };

  BakedAnimationSet(std::string model, std::vector<Clip> clips);

  const std::string& Model() const { return model_; }
  const std::vector<Clip>& Clips() const { return clips_; }
  // The atlas's height: every clip's rows and its extra row.
  int AtlasRows() const { return atlasRows_; }
  // The index of the clip whose own texture is `animMap`; -1 for any other texture.
  int IndexOf(const Texture* animMap) const;
  // Where clip `clip` is `seconds` in: first row + the clip's position in rows, wrapped for a
  // looping clip and held on the last row for a once-clip. Its whole part r and fraction a
  // say the pose is atlas row r blended towards row r + 1 by a.
  float RowPosition(size_t clip, float seconds) const { return Rows(clip).At(seconds); }
  ClipRows Rows(size_t clip) const;
  // Whether no two clips share a name; only then does ClipNamed answer.
  bool UniqueNames() const { return uniqueNames_; }
  // The index of the clip named `name`, -1 for none (a set with unique names).
  int ClipNamed(const std::string& name) const;

  // Clip k's material: a copy of `base` with "_AnimMap" = the clip's texture and "_AnimLen" =
  // its length. Made once per base material and shared by every player of this model.
  std::shared_ptr<const Material> ClipMaterial(const std::shared_ptr<const Material>& base, size_t clip) const;
  // What a crowd of `mesh` drawn with `base` draws with: made once per mesh and base material,
  // so a model's crowd is one batch (two while some of it cross-fades).
  std::shared_ptr<const BakedCrowd> Crowd(const std::shared_ptr<const Material>& base,
                                          const std::shared_ptr<const Mesh>& mesh) const;

 private:
  struct Materials {
    std::shared_ptr<const Material> base;  // keeps the key's address alive
    std::vector<std::shared_ptr<const Material>> clips;
  };
  struct PairHash {
    size_t operator()(const std::pair<const void*, const void*>& k) const {
      return std::hash<const void*>()(k.first) * 31u ^ std::hash<const void*>()(k.second);
    }
  };

  std::string model_;
  std::vector<Clip> clips_;
  int atlasRows_ = 0;
  std::unordered_map<const Texture*, int> index_;
  std::unordered_map<std::string, int> names_;
  bool uniqueNames_ = true;
  mutable std::mutex lock_;
  mutable std::unordered_map<const Material*, Materials> materials_;
  mutable std::unordered_map<std::pair<const void*, const void*>, std::shared_ptr<const BakedCrowd>, PairHash> crowds_;
};

}  // namespace engine
