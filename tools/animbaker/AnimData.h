#pragma once
// What the baker records of a model: vertex count, texture width (the next power of two at or
// above it), the clip states, the model's name, and its animation and skinned mesh.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tools/animbaker/AnimClip.h"
#include "tools/animbaker/ClipAnimation.h"
#include "tools/animbaker/SkinnedMeshRenderer.h"

namespace animbaker {

class AnimData {
 public:
  using ErrorSink = std::function<void(const std::string&)>;

  int vertexCount = 0;
  int mapWidth = 0;
  std::vector<AnimClipState> animClips;
  std::string name;
  std::shared_ptr<ClipAnimation> animation;
  std::shared_ptr<SkinnedMeshRenderer> renderer;

  // Poses the model at the state's time; false (and "animation is null!!") without an animation.
  bool SampleAnim(const AnimClipState& state, const ErrorSink& error) const;
  // The skinned mesh in the sampled pose; empty (and "skin is null!!") without a skinned mesh.
  std::vector<glm::vec3> BakeMesh(const ErrorSink& error) const;
};

}  // namespace animbaker
