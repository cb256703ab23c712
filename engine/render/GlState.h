#pragma once
// The fixed-function state the renderer changes between draws, cached so that unchanged state
// costs no GL call. Reset() puts the context into the known state at the start of a camera.
// Vertex arrays are not cached: uploads bind them behind the cache's back.
#include <cstdint>

#include "engine/render/BlendMode.h"

namespace engine {

class GlState {
 public:
  void Reset();
  void SetBlend(BlendMode mode);
  void SetDepthWrite(bool on);
  void SetCulling(bool cullBackFaces);
  void UseProgram(uint32_t program);

 private:
  BlendMode blend_ = BlendMode::Opaque;
  bool depthWrite_ = true;
  bool cull_ = true;
  uint32_t program_ = 0;
};

}  // namespace engine
