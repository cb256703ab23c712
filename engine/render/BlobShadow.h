#pragma once
// A soft dark ellipse on the ground under its object: the cheap shadow cars, zombies and
// pickups get. It lies on the plane y = groundHeight, turns with the object's heading, and
// grows fainter and wider as the object rises. All blob shadows draw in one instanced call.
#include <glm/glm.hpp>

#include "engine/render/Drawable.h"
#include "engine/render/MaterialSlot.h"

namespace engine {

class BlobShadow : public Drawable {
 public:
  glm::vec2 size{1, 1};  // width (object X) and length (object Z) on the ground
  float opacity = 0.45f;
  float groundHeight = 0;
  float fadeHeight = 3;  // height above the ground where the shadow is gone
  MaterialSlot material{"Materials/BlobShadow"};

  static void DeclareFields(Fields<BlobShadow>& f);
  void Collect(RenderQueue& queue, const CameraView& view) override;
};

}  // namespace engine
