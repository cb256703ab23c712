#pragma once
// Draws a model animated by its baked clips. Its material is the one the baked-animation
// player (CAnimationControl, on the same object) gives it: a copy of the current clip's
// material carrying the shader inputs of this one zombie (those that change every frame are
// held by the player until the copy is read: ClipMaterialSlot). For drawing, those inputs
// become the values of one instance of the model's crowd (BakedAnimationSet::Crowd), so every
// zombie of a model shares one instanced draw however many there are (two while some
// cross-fade), its pose as the player worked it out after all updates:
//   instance matrix   the object's local-to-world matrix
//   instance data     x = the current pose's row position in the crowd's atlas
//                         (BakedAnimationSet::RowPosition of "_TM"), or -1 before any clip
//                         has started (rest pose)
//                     y = during a cross-fade, the previous clip's frozen pose's row position
//                         (of "_CrossFadeTM"); -1 otherwise
//                     z = "_CrossFadeLerp", clamped to 0..1 (1 without a fade)
//                     w = the zombie's look (SetLook; 0 for its own colours)
#include <memory>

#include "engine/anim/ClipMaterialSlot.h"
#include "engine/render/Drawable.h"
#include "engine/render/InstanceData.h"

namespace engine {

class BakedCrowd;
class CAnimationControl;
class Mesh;

class BakedAnimationRenderer : public Drawable {
 public:
  // Poses reach past the rest pose's bounds (arms up, jumps): the culling sphere grows by this.
  static constexpr float kBoundsGrowth = 1.5f;
  ClipMaterialSlot material{"Materials/ZombieVat"};
  std::shared_ptr<const Mesh> mesh;

  static void DeclareFields(Fields<BakedAnimationRenderer>& f);

  void Awake() override;
  void Collect(RenderQueue& queue, const CameraView& view) override;

  // The instance data of a zombie before its first clip: the rest pose, no fade.
  static constexpr glm::vec4 kRestPose{-1, -1, 1, 0};

  // This zombie's instance values: its matrix and the pose its player last worked out (the
  // rest pose without a player).
  InstanceData Instance() const;
  // What the baked-animation shader paints this zombie in, over its colours (see ZombieVat).
  void SetLook(float look) { look_ = look; }
  float Look() const { return look_; }
  // The crowd this zombie draws in; null without a mesh or baked clips.
  const BakedCrowd* Crowd();

 private:
  CAnimationControl* control_ = nullptr;
  std::shared_ptr<const BakedCrowd> crowd_;
  float look_ = 0;  // read once a frame with the pose, when the crowd's instances are written
};

}  // namespace engine
