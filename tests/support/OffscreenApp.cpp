/*
 * Starts the app offscreen with a fixed seed and no network, in a data folder of its own, and lets
 * tests capture frames and compare colours. Construction sets strict content loading and clears
 * shared state before Init; destruction drops the app, reports content errors and then resets that
 * state. RenderFrame and RunFrames both need a start that succeeded.
 */
#include "tests/support/OffscreenApp.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>

#include "engine/input/Input.h"
#include "engine/resources/Resources.h"

namespace testing_support {

OffscreenApp::OffscreenApp(const std::string& scene, glm::ivec2 size, const std::function<void(engine::Scene&)>& build) {
  static std::atomic<int> counter{0};
  dataDir_ = std::filesystem::temp_directory_path() /
             ("dd-offscreen-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  engine::Resources::SetStrict(true);
  engine::Resources::ClearErrors();
  engine::Input::Reset();
  app_ = std::make_unique<engine::App>();
  engine::AppOptions options;
  options.offscreen = true;
  options.windowWidth = size.x;
  options.windowHeight = size.y;
  options.seed = 1;
  options.network = false;
  options.dataDir = dataDir_.string();
  options.scene = scene.empty() ? "Demo" : scene;
  engine::AppConfig config;
  config.scenes = {options.scene};
  started_ = app_->Init(config, options);
  if (!started_) {
    // After this return app_ is set but started_ stays false, so tests check Started() before they
    // use the scene.
    ADD_FAILURE() << "the offscreen app did not start";
    return;
  }
  if (scene.empty()) {
    // The builder keeps its own copy of build, because the engine holds it after the constructor's
    // argument is gone. It must be installed before LoadSceneNow.
    app_->GetEngine().SetSceneBuilder([build](engine::Scene& s, const std::string&) {
      if (build) build(s);
      return true;
    });
    app_->GetEngine().LoadSceneNow("Test");
  }
}

OffscreenApp::~OffscreenApp() {
  app_.reset();
  engine::Input::Reset();
  for (const auto& e : engine::Resources::Errors()) ADD_FAILURE() << e.Describe();
  engine::Resources::SetStrict(false);
  engine::Resources::ClearErrors();
  engine::Resources::ClearCache();
  std::filesystem::remove_all(dataDir_);
}

engine::Image OffscreenApp::RenderFrame() {
  // The capture is requested before the frame that should fill it and taken afterwards.
  app_->Backend().RequestCapture();
  app_->Frame();
  return app_->Backend().TakeCapture();
}

void OffscreenApp::RunFrames(int count) {
  for (int i = 0; i < count; ++i) app_->Frame();
}

bool Near(glm::u8vec4 a, glm::u8vec4 b, int tolerance) {
  // Only red, green and blue count; alpha is ignored.
  for (int i = 0; i < 3; ++i)
    if (std::abs(int(a[i]) - int(b[i])) > tolerance) return false;
  return true;
}

int DominantChannel(glm::u8vec4 c) {
  const int v[3] = {c.x, c.y, c.z};
  const int best = static_cast<int>(std::max_element(v, v + 3) - v);
  // The lead must be at least 40 over both others: (200, 150, 90) gives 0, while (200, 170, 90)
  // gives -1.
  for (int i = 0; i < 3; ++i)
    if (i != best && v[best] < v[i] + 40) return -1;
  return best;
}

}  // namespace testing_support
