#pragma once
// The clip-based animation of a model: its node tree with rest transforms and its clips.
// Sampling a clip state sets the local transforms of the nodes the clip keys (others keep
// their rest transforms); NodeGlobals then gives every node's transform in the root's space.
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "tools/animbaker/AnimClip.h"

namespace animbaker {

struct NodeTransform {
  glm::vec3 translation{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};
};

class ClipAnimation {
 public:
  ClipAnimation(std::vector<int> parents, std::vector<NodeTransform> rest, std::vector<AnimClip> clips);

  const std::vector<AnimClip>& Clips() const { return clips_; }
  void Sample(const AnimClipState& state);
  // Each node's transform relative to the model's root object (root node's own transform removed).
  std::vector<glm::mat4> NodeGlobals() const;

 private:
  std::vector<int> parents_;
  std::vector<NodeTransform> rest_;
  std::vector<NodeTransform> pose_;
  std::vector<AnimClip> clips_;
};

}  // namespace animbaker
