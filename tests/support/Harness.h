#pragma once
// Boots the real engine headless on content/ with a fresh data folder, so tests can load a
// scene, run frames with a fixed frame time, touch the screen and read what happened: objects,
// stored preferences, opened URLs and logs. Content is loaded strictly: any content error is a
// test failure when the harness is torn down.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/platform/App.h"
#include "tests/support/LogCapture.h"

namespace testing_support {

struct HarnessOptions {
  std::string scene;  // empty: scene 0 of the scene list
  std::vector<std::string> scenes = {"Splash", "Game"};
  uint64_t seed = 1;
  double frameSeconds = 1.0 / 60.0;
  bool strictContent = true;
  std::filesystem::path dataDir;  // empty: a new temporary folder, removed afterwards
  // Integers written to the store before the first launch (a returning player's counters).
  std::map<std::string, int> storedInts;
};

// The defaults, opening `scene` first.
inline HarnessOptions OnScene(std::string scene) {
  HarnessOptions options;
  options.scene = std::move(scene);
  return options;
}

class Harness {
 public:
  explicit Harness(HarnessOptions options = {});
  ~Harness();
  Harness(const Harness&) = delete;

  engine::App& App() { return *app_; }
  engine::Scene& Scene();
  engine::Prefs& Prefs() { return app_->GetPrefs(); }
  LogCapture& Logs() { return logs_; }
  const std::filesystem::path& DataDir() const { return dataDir_; }

  void RunFrames(int count);
  // Runs frames until at least `seconds` of game time have passed.
  void AdvanceGameTime(double seconds);
  // Runs frames until at least `seconds` of real (unscaled) time have passed.
  void AdvanceRealTime(double seconds);

  // Pointer at a screen point (pixels from the bottom-left corner); takes effect next frame.
  void Press(glm::vec2 point);
  void Move(glm::vec2 point);
  void Release(glm::vec2 point);

  engine::GameObject* Find(const std::string& path);
  // Quits like the player would (quit callbacks, save) and launches again on the same data.
  void Relaunch();

 private:
  void Boot();

  HarnessOptions options_;
  std::filesystem::path dataDir_;
  bool ownsDataDir_ = false;
  LogCapture logs_;
  std::unique_ptr<engine::App> app_;
};

}  // namespace testing_support
