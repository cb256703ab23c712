// Rendering cost of 2,000 small meshes: drawn instanced (one call) versus one draw each, on the
// llvmpipe software rasteriser with two threads, offscreen at 360 x 640. Each iteration is a
// whole frame (engine frame, draw, read back one pixel so the rasteriser has finished), timed
// by the wall clock; "cpu_ms" is the main thread's CPU time per frame.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>

#include "engine/core/Scene.h"
#include "engine/platform/App.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"

namespace {
using namespace engine;

// Draws the same grid of boxes with instancing on or off, so the two benchmarks differ only in one
// material flag. DrawField starts an offscreen app, swaps in a scene builder that calls
// BuildField, warms up, then times frames. The grid is 50 * 40 = 2000 boxes, the number in the
// benchmark names, so change them together.
constexpr int kColumns = 50;
constexpr int kRows = 40;

// Counts CPU time of the calling thread only: time spent blocked, or used by the rasteriser's
// worker threads, is not included.
double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BuildField(Scene& scene, bool instanced) {
  GameObject* cam = scene.CreateObject("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0, 42, -19});
  cam->transform().SetEulerAngles({66, 0, 0});
  cam->AddComponent<Camera>()->fieldOfView = 50;
  scene.CreateObject("Sun")->AddComponent<Light>()->transform().SetEulerAngles({50, -30, 0});
  // A copy, so that switching instancing leaves the loaded Materials/Default resource as it was.
  // All boxes share this one copy.
  auto material = std::make_shared<Material>(*Resources::Get<Material>("Materials/Default"));
  material->SetInstancing(instanced);
  for (int z = 0; z < kRows; ++z)
    for (int x = 0; x < kColumns; ++x) {
      GameObject* o = scene.CreateObject("Box");
      // Centres the grid near the origin: x runs from -25 * 0.45 = -11.25 to 24 * 0.45 = 10.8.
      o->transform().SetPosition({(x - kColumns / 2) * 0.45f, 0.2f, (z - kRows / 2) * 0.45f});
      o->transform().SetLocalScale(glm::vec3(0.3f));
      auto* r = o->AddComponent<MeshRenderer>();
      r->primitive = PrimitiveShape::Box;
      r->material.SetShared(material);
    }
}

void DrawField(benchmark::State& state, bool instanced) {
  // Has to come before Init, as llvmpipe reads the variable when it starts up. The last argument
  // replaces a value already set in the environment.
  setenv("LP_NUM_THREADS", "2", 1);
  // The process id keeps runs going on at the same time out of each other's data.
  const std::string dataDir = "/tmp/dd-bench-" + std::to_string(getpid());
  App app;
  AppOptions options;
  options.offscreen = true;
  options.windowWidth = 360;
  options.windowHeight = 640;
  options.dataDir = dataDir;
  options.scene = "Demo";
  options.seed = 1;
  options.network = false;
  AppConfig config;
  config.scenes = {"Demo"};
  if (!app.Init(config, options)) {
    state.SkipWithError("the offscreen app did not start");
    return;
  }
  // Init has started with the Demo scene by now; the new builder takes effect with the
  // LoadSceneNow below and ignores the scene name.
  app.GetEngine().SetSceneBuilder([instanced](Scene& s, const std::string&) {
    BuildField(s, instanced);
    return true;
  });
  app.GetEngine().LoadSceneNow("Field");
  for (int i = 0; i < 5; ++i) app.Frame();  // shaders compiled, buffers uploaded

  double cpu = 0;
  for (auto _ : state) {
    const double start = ThreadCpuSeconds();
    app.Frame();
    benchmark::DoNotOptimize(FrameCapture::Read({1, 1}));
    cpu += ThreadCpuSeconds() - start;
  }
  const RenderStats& stats = GraphicsDevice::Current()->GetRenderer().Stats();
  // Already averaged by hand, so the counter carries no rate or average flag: 0.5 s over 100
  // frames gives 5 ms.
  state.counters["cpu_ms"] = benchmark::Counter(cpu * 1000.0 / static_cast<double>(state.iterations()));
  // Taken after the loop, so this is a count as the renderer last left it, not a sum over
  // iterations.
  state.counters["draw_calls"] = stats.drawCalls;
  app.Shutdown();
  std::filesystem::remove_all(dataDir);
}

void DrawInstanced(benchmark::State& state) { DrawField(state, true); }
void DrawIndividual(benchmark::State& state) { DrawField(state, false); }

}  // namespace

BENCHMARK(DrawInstanced)->Name("draw-instanced-2000")->Unit(benchmark::kMillisecond);
BENCHMARK(DrawIndividual)->Name("draw-individual-2000")->Unit(benchmark::kMillisecond);
