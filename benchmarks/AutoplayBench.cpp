// autoplay-level: whole levels of the real game played headless by the autopilot, as fast as
// the machine allows (the virtual 60 Hz clock of the headless backend, fixed seed, fresh store,
// the shipped levels from level 1 on). Time per level in ms.
//
// Figures: "fps" (frames simulated per second of wall time, over every frame of the run),
// "frame_p99_ms" (99th percentile of one frame's cost while a stage is being driven, so screens
// and waits between stages do not thin it out), "frames" (frames per level).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/platform/App.h"
#include "engine/platform/HeadlessBackend.h"
#include "game/autoplay/AutoplayRun.h"
#include "game/autoplay/StageView.h"

namespace {

constexpr int kLevels = 6;

void AutoplayLevel(benchmark::State& state) {
  const auto dataDir = std::filesystem::temp_directory_path() / ("dd-bench-autoplay-" + std::to_string(getpid()));
  std::filesystem::create_directories(dataDir);
  engine::App app;
  app.SetBackend(std::make_unique<engine::HeadlessBackend>());
  engine::AppConfig config;
  config.scenes = {"Splash", "Game"};
  engine::AppOptions options;
  options.headless = true;
  options.seed = 1;
  options.scene = "Game";
  options.dataDir = dataDir.string();
  options.network = false;
  if (!app.Init(config, options)) {
    state.SkipWithError("the game did not start");
    return;
  }
  using Clock = std::chrono::steady_clock;
  std::vector<double> stageFrameMs;
  double allSeconds = 0;
  uint64_t allFrames = 0;
  for (auto _ : state) {
    AutoplayRunOptions run;
    run.levels = 1;
    AutoplayRun autoplay(app, run, [](const std::string&) {});
    for (;;) {
      const auto start = Clock::now();
      const bool more = autoplay.Frame();
      const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
      if (!more) break;
      allSeconds += seconds;
      ++allFrames;
      if (StageView::RunLive()) stageFrameMs.push_back(seconds * 1000);
    }
    if (autoplay.Stuck() || autoplay.Errors() > 0) state.SkipWithError("a level got stuck or logged an error");
  }
  app.Shutdown();
  std::filesystem::remove_all(dataDir);
  if (stageFrameMs.empty() || allSeconds <= 0) return;
  const auto p99 = stageFrameMs.begin() + static_cast<long>(stageFrameMs.size() * 99 / 100);
  std::nth_element(stageFrameMs.begin(), p99, stageFrameMs.end());
  state.counters["fps"] = static_cast<double>(allFrames) / allSeconds;
  state.counters["frame_p99_ms"] = *p99;
  state.counters["frames"] = static_cast<double>(allFrames) / static_cast<double>(state.iterations());
}
BENCHMARK(AutoplayLevel)->Name("autoplay-level")->Unit(benchmark::kMillisecond)->Iterations(kLevels);

}  // namespace
