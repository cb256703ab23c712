#pragma once
// The index of every baked model ("AnimMaps/index", written by the baking tool): per model,
// its clips with their names and texture paths. Loading it loads the clips' textures and
// stacks each model's clips into its atlas (BakedAnimationSet).
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/anim/BakedAnimationSet.h"

namespace engine {

class BakedAnimationLibrary {
 public:
  static constexpr const char* kIndexPath = "AnimMaps/index";

  // The shipped library (cached by the resource layer); null when the index is missing.
  static std::shared_ptr<const BakedAnimationLibrary> Get();

  void Add(std::shared_ptr<const BakedAnimationSet> set);
  // Null when the model has no baked clips.
  std::shared_ptr<const BakedAnimationSet> Find(std::string_view model) const;

 private:
  std::unordered_map<std::string, std::shared_ptr<const BakedAnimationSet>> sets_;
};

}  // namespace engine
