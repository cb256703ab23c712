/*
 * Runs a headless app for tests. The constructor picks the data folder, sets content strictness,
 * writes the stored integers and calls Boot; the destructor shuts the app down and then reports
 * content errors. Input, the strict flag, the error list and the resource cache are reached
 * through static calls and outlive a harness, so they are reset here for the next one.
 */
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <atomic>
#include <unistd.h>

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"

namespace testing_support {
namespace {
std::filesystem::path NewTempDir() {
  static std::atomic<int> counter{0};
  auto dir = std::filesystem::temp_directory_path() /
             ("dd-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}
}  // namespace

Harness::Harness(HarnessOptions options) : options_(std::move(options)) {
  // An empty dataDir decides both the path and the ownership, so a folder the caller names is left
  // in place at the end.
  dataDir_ = options_.dataDir.empty() ? NewTempDir() : options_.dataDir;
  ownsDataDir_ = options_.dataDir.empty();
  engine::Resources::SetStrict(options_.strictContent);
  engine::Resources::ClearErrors();
  if (!options_.storedInts.empty()) {
    engine::Prefs store(dataDir_);
    for (const auto& [key, value] : options_.storedInts) store.SetInt(key, value);
    // The values must reach the folder before Boot, since the app opens the same one.
    store.Flush();
  }
  Boot();
}

Harness::~Harness() {
  // The app goes first, so content errors raised while it shuts down are still in the list read
  // below.
  app_.reset();
  engine::Input::Reset();
  if (options_.strictContent) {
    for (const auto& e : engine::Resources::Errors()) ADD_FAILURE() << e.Describe();
  }
  engine::Resources::SetStrict(false);
  engine::Resources::ClearErrors();
  engine::Resources::ClearCache();
  if (ownsDataDir_) std::filesystem::remove_all(dataDir_);
}

void Harness::Boot() {
  engine::Input::Reset();
  app_ = std::make_unique<engine::App>();
  app_->SetBackend(std::make_unique<engine::HeadlessBackend>(options_.frameSeconds));
  engine::AppConfig config;
  config.scenes = options_.scenes;
  engine::AppOptions opts;
  opts.headless = true;
  opts.seed = options_.seed;
  opts.dataDir = dataDir_.string();
  opts.scene = options_.scene;
  opts.network = false;
  if (!app_->Init(config, opts)) ADD_FAILURE() << "the app did not start";
}

engine::Scene& Harness::Scene() { return *app_->GetEngine().GetActiveScene(); }

void Harness::RunFrames(int count) {
  for (int i = 0; i < count; ++i) app_->Frame();
}

void Harness::AdvanceGameTime(double seconds) {
  // The 1e-9 slack keeps rounding from costing an extra frame when sixty steps of 1/60 sum to just
  // under 1. The guard ends the loop if game time stands still.
  const double until = engine::Time::Now() + seconds - 1e-9;
  for (int guard = 0; engine::Time::Now() < until && guard < 10'000'000; ++guard) app_->Frame();
}

void Harness::AdvanceRealTime(double seconds) {
  const double until = engine::Time::RealTime() + seconds - 1e-9;
  for (int guard = 0; engine::Time::RealTime() < until && guard < 10'000'000; ++guard) app_->Frame();
}

void Harness::Press(glm::vec2 point) { engine::Input::PointerDown(point); }
void Harness::Move(glm::vec2 point) { engine::Input::PointerMove(point); }
void Harness::Release(glm::vec2 point) { engine::Input::PointerUp(point); }

engine::GameObject* Harness::Find(const std::string& path) { return Scene().Find(path); }

void Harness::Relaunch() {
  // Boot's assignment alone would construct the new app while the old one still lived. The stored
  // integers are not written again, so saved values survive.
  app_.reset();
  Boot();
}

}  // namespace testing_support
