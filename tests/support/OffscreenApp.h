#pragma once
// The real app rendering offscreen (SDL's offscreen driver and GL) at a small size, so tests can
// draw a scene and read its pixels. Content loads strictly: any content error fails the test.
#include <glm/glm.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/App.h"
#include "engine/render/Image.h"

namespace testing_support {

class OffscreenApp {
 public:
  // Opens `scene` (a scene template); with an empty name, an empty scene that `build` fills.
  explicit OffscreenApp(const std::string& scene, glm::ivec2 size = {180, 320},
                        const std::function<void(engine::Scene&)>& build = {});
  ~OffscreenApp();
  OffscreenApp(const OffscreenApp&) = delete;

  bool Started() const { return started_; }
  engine::App& App() { return *app_; }
  engine::Scene& Scene() { return *app_->GetEngine().GetActiveScene(); }
  // Runs one frame and returns what it drew.
  engine::Image RenderFrame();
  void RunFrames(int count);

 private:
  std::filesystem::path dataDir_;
  std::unique_ptr<engine::App> app_;
  bool started_ = false;
};

// Pixel tests compare colours loosely: rendering may differ slightly between GL drivers.
bool Near(glm::u8vec4 a, glm::u8vec4 b, int tolerance = 6);
// The strongest channel clearly leads: 0 red, 1 green, 2 blue; -1 when none does.
int DominantChannel(glm::u8vec4 c);

}  // namespace testing_support
