#pragma once
// The part of the platform that differs between a window, an offscreen GL context and no
// display at all. The app calls BeginFrame, runs the engine's frame, then EndFrame.
#include "engine/render/Image.h"

namespace engine {

class PlatformEvents {
 public:
  virtual ~PlatformEvents() = default;
  virtual void OnFocusChanged(bool hasFocus) = 0;
  virtual void OnPauseChanged(bool paused) = 0;
  virtual void OnQuitRequested() = 0;
};

class PlatformBackend {
 public:
  virtual ~PlatformBackend() = default;
  // Feeds this frame's input and window events; returns the real seconds since the last frame.
  virtual double BeginFrame(PlatformEvents& events) = 0;
  // Shows the frame.
  virtual void EndFrame() {}
  // Asks the next EndFrame to keep a copy of the frame before showing it.
  virtual void RequestCapture() {}
  // The copy the last asked-for EndFrame kept; empty when nothing is drawn (no GL).
  virtual Image TakeCapture() { return {}; }
};

}  // namespace engine
