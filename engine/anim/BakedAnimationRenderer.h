#pragma once
// Draws a model animated by its baked clips. Its material is the one the baked-animation
// player (CAnimationControl, on the same object) gives it: a copy of the current clip's
// material carrying the shader inputs of this one zombie. For drawing, those inputs become
// the values of one instance of the model's crowd material (BakedAnimationSet::CrowdMaterial),
// so every zombie of a model shares one instanced draw however many there are:
//   instance matrix   the object's local-to-world matrix
//   instance data     x = current clip index + 32 x (previous clip index + 1; 0 without a fade),
//                         or -1 before any clip has started (rest pose)
//                     y = "_TM", z = "_CrossFadeLerp", w = "_CrossFadeTM"
#include <memory>

#include "engine/render/Drawable.h"
#include "engine/render/InstanceData.h"
#include "engine/render/MaterialSlot.h"

namespace engine {

class CAnimationControl;
class Mesh;

class BakedAnimationRenderer : public Drawable {
 public:
  // Clip indices below this fit in the packing of instance data x.
  static constexpr int kMaxClips = 32;
  // Poses reach past the rest pose's bounds (arms up, jumps): the culling sphere grows by this.
  static constexpr float kBoundsGrowth = 1.5f;

  std::shared_ptr<const Mesh> mesh;
  MaterialSlot material{"Materials/ZombieVat"};

  static void DeclareFields(Fields<BakedAnimationRenderer>& f);

  void Awake() override;
  void Collect(RenderQueue& queue, const CameraView& view) override;

  // This zombie's instance values, read from its material as the player left them.
  InstanceData Instance() const;

 private:
  CAnimationControl* control_ = nullptr;
};

}  // namespace engine
