#pragma once
// One baked clip of a baked-animation player (CAnimationControl): the clip's material (the
// shader with its baked texture "_AnimMap" and length "_AnimLen"), its playback state and its
// callbacks. The callbacks receive the clip itself. While the clip is current its player works
// from its own copy of what a frame needs (see CAnimationControl): the player reads the clip's
// fields when it becomes current and after each callback, so change them before it starts or
// from a callback, and its position (tmSincePlay) is the clip's again whenever the player
// calls back, stops, is suspended or disabled, or leaves the clip.
#include <memory>
#include <string>

#include "engine/anim/AnimationCallbackList.h"
#include "engine/render/Material.h"

namespace engine {

class _Animation {
 public:
  std::shared_ptr<const Material> animationMaterial;
  std::string name;
  bool notLoop = false;  // plays once and holds its last pose
  float duration = 0;    // read from the material's "_AnimLen" whenever the clip starts
  AnimationCallbackList onFinishCallback;          // a once-clip's end, every completed loop
  AnimationCallbackList onAnimationUpdateCallback;  // every frame while current
  int loopcount = 0;
  float tmSincePlay = 0;  // position inside the clip, wrapped to its length
  bool isPlaying = false;

  // The length its material gives ("_AnimLen"); 0 without a material.
  float MaterialLength() const;
};

}  // namespace engine
