// Start-up and footprint. Each of these runs in a process of its own (./bench start does that),
// so the resource cache is cold and the memory is this figure's alone.
//
// start-game-scene: one cold start offscreen with real GL (llvmpipe here), 360 x 640: the app
// with the splash scene, then the game scene loaded from its templates, then its first frame
// (the session builds the first stage and it is drawn). Figures: "splash_ms" (the app and its
// first scene), "game_scene_load_ms", "first_frame_ms".
//
// start-footprint-in-play: resident memory of the whole process after 30 s of game time of a
// live run (the car drifting left and right through the level's crowds), offscreen: "rss_mb"
// now and "peak_rss_mb" (the high-water mark), "gl_context_rss_mb", what the process held with
// the GL context open and only the splash scene loaded (on this machine mostly the software GL
// driver and its code generator, which a phone's GPU driver does not carry), and
// "rss_above_gl_mb", the difference: the game's own memory in play. "baked_textures_mb" is the
// baked animation data the crowds keep: every clip's own texture and each model's crowd atlas;
// "baked_textures_gpu_mb" the part of it uploaded to the GPU.
//
// start-footprint-headless: the same 30 s of play without a window or GL: "rss_mb" and
// "peak_rss_mb".
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/anim/BakedAnimationLibrary.h"
#include "engine/anim/BakedCrowd.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/App.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "game/catalog/ContentNames.h"
#include "game/vehicle/InputManager.h"

namespace {

std::string DataDir() { return "/tmp/dd-bench-start-" + std::to_string(getpid()); }

double Ms(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

// A field of /proc/self/status in megabytes ("VmRSS", "VmHWM").
double StatusMb(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    double kb = 0;
    if (key == field + ":" && status >> kb) return kb / 1024.0;
    status.ignore(256, '\n');
  }
  return 0;
}

double TextureMb(const engine::Texture& t) {
  const double texel = t.PixelFormat() == engine::Texture::Format::Rgba16F ? 8 : 4;
  return t.Width() * t.Height() * texel / (1024.0 * 1024.0);
}

// Every zombie model's clip textures and crowd atlas (the crowd the game draws it with): all of
// them, and those uploaded to the GPU (a clip's own texture is only read to build the atlas).
struct BakedTextures {
  double mb = 0;
  double gpuMb = 0;
  void Add(const engine::Texture& t) {
    mb += TextureMb(t);
    if (t.Uploaded()) gpuMb += TextureMb(t);
  }
};

BakedTextures MeasureBakedTextures() {
  BakedTextures out;
  const auto library = engine::BakedAnimationLibrary::Get();
  const auto material = engine::Resources::Get<engine::Material>("Materials/ZombieVat");
  if (!library || !material) return out;
  for (const char* model : ContentNames::Model::kZombies) {
    const auto set = library->Find(model);
    if (!set) continue;
    for (const auto& clip : set->Clips()) out.Add(*clip.baked->AnimMap());
    const auto mesh = engine::Resources::Get<engine::Mesh>(std::string("Models/Zombies/") + model);
    if (mesh) out.Add(*set->Crowd(material, mesh)->Atlas());
  }
  return out;
}

engine::AppOptions Offscreen() {
  engine::AppOptions options;
  options.offscreen = true;
  options.windowWidth = 360;
  options.windowHeight = 640;
  options.seed = 1;
  options.dataDir = DataDir();
  options.network = false;
  return options;
}

void StartGameScene(benchmark::State& state) {
  for (auto _ : state) {
    engine::App app;
    engine::AppConfig config;
    config.scenes = {"Splash", "Game"};
    const auto start = std::chrono::steady_clock::now();
    if (!app.Init(config, Offscreen())) {
      state.SkipWithError("the app did not start");
      return;
    }
    state.counters["splash_ms"] = Ms(start);
    const auto load = std::chrono::steady_clock::now();
    if (!app.GetEngine().LoadSceneNow("Game")) {
      state.SkipWithError("the game scene did not load");
      return;
    }
    state.counters["game_scene_load_ms"] = Ms(load);
    const auto frame = std::chrono::steady_clock::now();
    app.Frame();
    state.counters["first_frame_ms"] = Ms(frame);
    app.Shutdown();
  }
  std::filesystem::remove_all(DataDir());
}

// Holds one half of the screen for a second and a half, then the other.
void Steer(engine::App& app, int seconds) {
  const glm::vec2 sides[2] = {{60, 400}, {300, 400}};
  for (int s = 0; s < seconds * 2 / 3; ++s) {
    engine::Input::PointerDown(sides[s % 2]);
    for (int f = 0; f < 90; ++f) app.Frame();
    engine::Input::PointerUp(sides[s % 2]);
  }
}

engine::AppOptions Headless() {
  engine::AppOptions options;
  options.headless = true;
  options.seed = 1;
  options.dataDir = DataDir();
  options.network = false;
  return options;
}

void FootprintInPlay(benchmark::State& state, bool headless) {
  for (auto _ : state) {
    engine::App app;
    engine::AppConfig config;
    config.scenes = {"Splash", "Game"};
    if (headless) app.SetBackend(std::make_unique<engine::HeadlessBackend>());
    if (!app.Init(config, headless ? Headless() : Offscreen())) {
      state.SkipWithError("the app did not start");
      return;
    }
    app.Frame();
    if (!headless) state.counters["gl_context_rss_mb"] = StatusMb("VmRSS");
    if (!app.GetEngine().LoadSceneNow("Game")) {
      state.SkipWithError("the game scene did not load");
      return;
    }
    app.Frame();
    if (InputManager* input = InputManager::Instance()) input->SetCanDrift(true);
    Steer(app, 30);
    const double rss = StatusMb("VmRSS");
    state.counters["rss_mb"] = rss;
    state.counters["peak_rss_mb"] = StatusMb("VmHWM");
    if (!headless) state.counters["rss_above_gl_mb"] = rss - state.counters["gl_context_rss_mb"];
    if (!headless) {
      const BakedTextures baked = MeasureBakedTextures();
      state.counters["baked_textures_mb"] = baked.mb;
      state.counters["baked_textures_gpu_mb"] = baked.gpuMb;
    }
    app.Shutdown();
  }
  engine::Input::Reset();
  std::filesystem::remove_all(DataDir());
}

void FootprintOffscreen(benchmark::State& state) { FootprintInPlay(state, false); }
void FootprintHeadless(benchmark::State& state) { FootprintInPlay(state, true); }

}  // namespace

BENCHMARK(StartGameScene)->Name("start-game-scene")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(FootprintOffscreen)->Name("start-footprint-in-play")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(FootprintHeadless)->Name("start-footprint-headless")->Iterations(1)->Unit(benchmark::kMillisecond);
