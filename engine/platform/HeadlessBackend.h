#pragma once
// No window and no GL: a virtual clock that advances a fixed time per frame, so headless runs
// are as fast as the machine allows and repeatable.
#include "engine/platform/PlatformBackend.h"

namespace engine {

class HeadlessBackend : public PlatformBackend {
 public:
  explicit HeadlessBackend(double frameSeconds = 1.0 / 60.0) : frameSeconds_(frameSeconds) {}
  double BeginFrame(PlatformEvents& events) override;
  void SetFrameSeconds(double seconds) { frameSeconds_ = seconds; }
  double FrameSeconds() const { return frameSeconds_; }

 private:
  double frameSeconds_;
};

}  // namespace engine
