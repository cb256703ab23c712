#pragma once
// The node clips of one model file, found by name: a resource of its own, loaded from the
// model's .glb by the same path as its mesh (Resources::Get<ModelClips>("Models/Enemies/X")).
#include <string>
#include <vector>

#include "engine/render/NodeClip.h"

namespace engine {

class ModelClips {
 public:
  explicit ModelClips(std::vector<NodeClip> clips) : clips_(std::move(clips)) {}

  const std::vector<NodeClip>& Clips() const { return clips_; }
  // The index of the first clip named `name`, or -1.
  int IndexOf(const std::string& name) const;

 private:
  std::vector<NodeClip> clips_;
};

}  // namespace engine
