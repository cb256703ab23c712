#pragma once
// Draws one camera's queue with GL: viewport and clear, the Frame uniform block, then every
// draw with as few state changes as the order allows. One per graphics device.
#include <cstdint>

#include "engine/render/CameraView.h"
#include "engine/render/FrameUniforms.h"
#include "engine/render/GlObject.h"
#include "engine/render/GlState.h"
#include "engine/render/RenderQueue.h"

namespace engine {

class ShaderProgram;

struct RenderStats {
  int drawCalls = 0;
  int instances = 0;  // drawn by instanced calls
};

class Renderer {
 public:
  Renderer();

  void Render(const CameraView& view, const FrameUniforms& frame, const RenderQueue& queue);
  // Counts since the last ResetStats (the render system resets them every frame).
  const RenderStats& Stats() const { return stats_; }
  void ResetStats() { stats_ = {}; }

 private:
  void Clear(const CameraView& view);
  void Draw(const DrawItem& item);
  void BindInstances(uint32_t firstInstance);

  GlState state_;
  GlObject frameBuffer_;
  GlObject instanceBuffer_;
  const ShaderProgram* lastProgram_ = nullptr;
  const Material* lastMaterial_ = nullptr;
  uint64_t lastMaterialVersion_ = 0;
  RenderStats stats_;
};

}  // namespace engine
