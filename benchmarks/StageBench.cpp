// A shipped stage drawn on llvmpipe, with and without its crowd.
//
// stage-frame-llvmpipe: one whole frame of the game scene's first stage as the player first
// sees it (the crowd appearing, standing and dancing, the home screen over it), drawn
// offscreen at 360 x 640 on llvmpipe with two threads, until the rasteriser has finished.
// Its frames alternate with those of stage-frame-llvmpipe-no-crowd: the same stage with its
// zombies' models and shadows hidden (their logic still runs). Figures: median and p99 in ms,
// the zombies drawn, and on the no-crowd line the crowd's frame against the hidden one's
// ("crowd_ratio", medians). Run them together: ./bench stage-frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/anim/BakedAnimationRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/App.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/FrameCapture.h"

namespace {

struct Figures {
  double median = 0;
  double p99 = 0;
};

Figures Of(std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  return {ms[ms.size() / 2], ms[std::min(ms.size() - 1, ms.size() * 99 / 100)]};
}

// This run's figures with the crowd shown and hidden, for the no-crowd line.
struct StageFigures {
  Figures shown;
  Figures hidden;
};
StageFigures& Measured() {
  static StageFigures figures;
  return figures;
}

std::string DataDir() { return "/tmp/dd-bench-stage-" + std::to_string(getpid()); }

// Every zombie's drawables: its model and its blob shadow.
std::vector<engine::Component*> CrowdDrawables(const std::vector<engine::BakedAnimationRenderer*>& models) {
  std::vector<engine::Component*> out;
  for (engine::BakedAnimationRenderer* r : models) {
    out.push_back(r);
    if (auto* shadow = r->GetComponent<engine::BlobShadow>()) out.push_back(shadow);
  }
  return out;
}

void StageFrame(benchmark::State& state) {
  setenv("LP_NUM_THREADS", "2", 1);
  engine::App app;
  engine::AppConfig config;
  config.scenes = {"Game"};
  engine::AppOptions options;
  options.offscreen = true;
  options.windowWidth = 360;
  options.windowHeight = 640;
  options.seed = 1;
  options.dataDir = DataDir();
  options.network = false;
  if (!app.Init(config, options)) {
    state.SkipWithError("the game scene did not start");
    return;
  }
  for (int i = 0; i < 60; ++i) app.Frame();  // shaders compiled, buffers uploaded
  const auto models = app.GetEngine().GetActiveScene()->FindObjectsOfType<engine::BakedAnimationRenderer>();
  const auto crowd = CrowdDrawables(models);
  const auto frame = [&](bool shown) {
    for (engine::Component* c : crowd) c->SetEnabled(shown);
    const auto start = std::chrono::steady_clock::now();
    app.Frame();
    benchmark::DoNotOptimize(engine::FrameCapture::Read({1, 1}));
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  };
  std::vector<double> shownMs, hiddenMs;
  for (auto _ : state) {
    shownMs.push_back(frame(true));
    hiddenMs.push_back(frame(false));
  }
  Measured() = {Of(shownMs), Of(hiddenMs)};
  state.counters["median_ms"] = Measured().shown.median;
  state.counters["p99_ms"] = Measured().shown.p99;
  state.counters["zombies"] = static_cast<double>(models.size());
  app.Shutdown();
  std::filesystem::remove_all(DataDir());
}

void StageFrameNoCrowd(benchmark::State& state) {
  for (auto _ : state) {
  }
  const StageFigures& figures = Measured();
  if (figures.hidden.median <= 0) {
    state.SkipWithError("needs stage-frame-llvmpipe in the same run");
    return;
  }
  state.counters["median_ms"] = figures.hidden.median;
  state.counters["p99_ms"] = figures.hidden.p99;
  state.counters["crowd_ratio"] = figures.shown.median / figures.hidden.median;
}

}  // namespace

BENCHMARK(StageFrame)->Name("stage-frame-llvmpipe")->Iterations(120)->Unit(benchmark::kMillisecond);
BENCHMARK(StageFrameNoCrowd)->Name("stage-frame-llvmpipe-no-crowd")->Iterations(1);
