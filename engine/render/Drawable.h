#pragma once
// Base of the components that draw something (mesh renderers, particles, lines, text, blob
// shadows). A live drawable is registered with its scene's RenderSystem, which asks it every
// frame, once per camera whose culling mask has the object's layer, to add its draws to the
// queue. Derived classes that override OnEnable or OnDisable call these first.
#include "engine/core/Component.h"

namespace engine {

struct CameraView;
class RenderQueue;

class Drawable : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  virtual void Collect(RenderQueue& queue, const CameraView& view) = 0;

 private:
  friend class RenderSystem;
  int renderSlot_ = -1;  // position in the render system's list while registered
};

}  // namespace engine
