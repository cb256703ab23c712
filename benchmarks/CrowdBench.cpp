// Zombie crowds.
//
// crowd-frame-2000 / -4000 / -10000: one whole headless frame of the game scene (game logic
// and physics: every zombie's steering and baked-animation player, the groups' checks, the
// kinematic bodies and the physics step) with the crowd added beside the level, walking in
// groups of 50 along looping way paths, the run live. Figures: median and p99 of the frame
// time in ms, and the heap allocations of the measured frames ("allocations_per_frame"; a
// steady crowd makes none). crowd-frame-0 is the game scene alone.
// crowd-frame-ratio-4000 / -10000: those crowds' median and p99 against the 2,000 crowd's,
// from the same run (run them together: ./bench crowd-frame); linear cost is 2 and 5.
//
// props-frame-2000: the same 2,000 walking zombies made part of the active stage around the
// parked car, then lightning, missiles and a mine fired at once and the frames measured while
// they act: the strikes, the salvo and the missiles' flight, the mine's jump and countdown,
// and the kills they make (three fresh runs of kPropFrames frames each). Figures as the crowd
// frame's, plus "unfired_*_ms" (the same crowd in the same runs, measured just before firing),
// "props_cost_median" / "_p99" (fired against unfired) and "vs_crowd_frame_2000_median" /
// "_p99" (against crowd-frame-2000 of the same run), and the zombies the props killed.
//
// crowd-draw-vat-vs-cpu-skinning-2000: CPU time of the main thread per frame to animate and
// draw the same 2,000 zombies offscreen at 360 x 640 on llvmpipe, alternating frame by frame
// between the baked-texture path (BakedAnimationRenderer, one instanced draw per model) and the
// yardstick: skinning every zombie on the CPU (the baker's linear blend skinning), uploading its
// mesh and drawing it on its own. Figures: "vat_cpu_ms", "cpu_skinning_cpu_ms", their "ratio",
// and the draw calls of each path (also at 500 zombies: the baked path's stay the same).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "benchmarks/AllocationCounter.h"
#include "engine/anim/BakedAnimationRenderer.h"
#include "engine/anim/CAnimationControl.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/App.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameCapture.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "game/catalog/ContentNames.h"
#include "game/enemies/Zombie.h"
#include "game/flow/MainManager.h"
#include "game/powerups/CarProps.h"
#include "game/vehicle/CarEngine.h"
#include "game/vehicle/InputManager.h"
#include "tools/animbaker/GltfModelLoader.h"

namespace {

constexpr int kGroupSize = 50;
constexpr int kModels = 8;

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

std::string DataDir() { return "/tmp/dd-bench-crowd-" + std::to_string(getpid()); }

// A walking group of 50 on a 3.6 x 1.8 area with a square way path around it.
std::string GroupJson() {
  return R"({"name": "Group", "components": [{"type": "ZombieGroup"}, {"type": "DrawLine", "isBezier": false}],
             "children": [{"name": "Area", "components": [{"type": "DrawArea", "areaType": 1, "cubeSize": [3.6, 1, 1.8]}]},
                          {"name": "WayPoints", "children": [
                            {"name": "A", "transform": {"position": [-2, 0, -2]}}, {"name": "B", "transform": {"position": [2, 0, -2]}},
                            {"name": "C", "transform": {"position": [2, 0, 2]}}, {"name": "D", "transform": {"position": [-2, 0, 2]}}]}]})";
}

// The crowd's groups in ten columns and rows 6 units apart, from `corner` (the first row's
// middle column), under `parent`; with the run live.
bool AddWalkingCrowd(engine::Scene& scene, int zombies, const glm::vec3& corner, engine::Transform* parent = nullptr) {
  InputManager* input = InputManager::Instance();
  std::vector<engine::ContentError> errors;
  const auto group = engine::TemplateBuilder::Build("Bench/CrowdGroup", GroupJson(), errors);
  if (!input || !group) return false;
  input->SetCanDrift(true);
  engine::GameObject* root = scene.CreateObject("Crowd", parent);
  root->transform().SetPosition(corner);
  const int columns = 10;
  for (int i = 0; i < zombies / kGroupSize; ++i) {
    engine::GameObject* g = scene.Instantiate(*group, &root->transform());
    g->transform().SetLocalPosition({(i % columns - columns / 2) * 6.0f, 0, (i / columns) * 6.0f});
  }
  return true;
}

struct FrameFigures {
  double median = 0;
  double p99 = 0;
};

FrameFigures Figures(std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  return {ms[ms.size() / 2], ms[std::min(ms.size() - 1, ms.size() * 99 / 100)]};
}

double FrameMs(engine::App& app) {
  const auto start = std::chrono::steady_clock::now();
  app.Frame();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The game scene, headless, on a fresh store, its first two frames run.
bool StartGameScene(engine::App& app) {
  app.SetBackend(std::make_unique<engine::HeadlessBackend>());
  engine::AppConfig config;
  config.scenes = {"Game"};
  engine::AppOptions options;
  options.headless = true;
  options.seed = 1;
  options.dataDir = DataDir();
  options.network = false;
  const bool started = app.Init(config, options);
  app.Frame();
  app.Frame();
  return started;
}

// Past the appearance (2.7 s) and its smoke (5 s): everyone walks; and past every zombie's
// first clip changes, after which its material copy has all the room its inputs need.
constexpr int kWarmFrames = 1200;

// With DD_BENCH_PERF_CTL naming the control fifo of `perf record -D -1 --control=fifo:PATH`,
// the profiler records the measured frames only, not the start and the warm-up (which are
// most of the run and look nothing like a steady frame): docs/Performance.md.
void TellProfiler(const char* command) {
  if (const char* fifo = std::getenv("DD_BENCH_PERF_CTL")) std::ofstream(fifo) << command << '\n';
}

// Each crowd's figures of this run, for the ratios.
std::map<int, FrameFigures>& Measured() {
  static std::map<int, FrameFigures> figures;
  return figures;
}

void CrowdFrame(benchmark::State& state, int zombies) {
  engine::App app;
  if (!StartGameScene(app) || !AddWalkingCrowd(*app.GetEngine().GetActiveScene(), zombies, {-1000, 0, 0})) {
    state.SkipWithError("the game scene did not start");
    return;
  }
  for (int i = 0; i < kWarmFrames; ++i) app.Frame();
  std::vector<double> ms;
  ms.reserve(static_cast<size_t>(state.max_iterations));
  TellProfiler("enable");
  const uint64_t allocationsBefore = bench::AllocationCount();
  for (auto _ : state) ms.push_back(FrameMs(app));
  const uint64_t allocations = bench::AllocationCount() - allocationsBefore;
  TellProfiler("disable");
  const FrameFigures figures = Figures(ms);
  Measured()[zombies] = figures;
  state.counters["median_ms"] = figures.median;
  state.counters["p99_ms"] = figures.p99;
  state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(ms.size());
  app.Shutdown();
  std::filesystem::remove_all(DataDir());
}

constexpr int kPropRuns = 3;
constexpr int kPropFrames = 200;  // 3.3 s: the five strikes, the salvo, the mine's countdown

struct PropRun {
  std::vector<double> unfired, fired;
  size_t killed = 0;
  bool ok = false;
};

// One run: the crowd round the parked car as zombies of the stage (the car stands in the gap
// between the four middle groups, 2-5 units from their paths: in the lightning's and the mine's
// reach), measured before and after the three props are fired.
void PropsRun(PropRun& run) {
  engine::App app;
  MainManager* session = StartGameScene(app) ? MainManager::Instance() : nullptr;
  engine::GameObject* car = session ? session->GetGameCar() : nullptr;
  engine::GameObject* stage = session ? session->GetGameScene() : nullptr;
  const glm::vec3 corner = car ? car->transform().Position() + glm::vec3(-3, 0, -9) : glm::vec3(0);
  if (!car || !stage || !AddWalkingCrowd(*app.GetEngine().GetActiveScene(), 2000, corner, &stage->transform())) return;
  session->InitZombie();
  for (int i = 0; i < kWarmFrames; ++i) app.Frame();
  const size_t before = session->ObjZombies.size();
  for (int i = 0; i < kPropFrames; ++i) run.unfired.push_back(FrameMs(app));
  for (int prop : {CarProps::kLightning, CarProps::kMissiles, CarProps::kMine}) session->UseProp(prop);
  for (int i = 0; i < kPropFrames; ++i) run.fired.push_back(FrameMs(app));
  run.killed = before - session->ObjZombies.size();
  run.ok = !session->GetIsStopGame() && !car->GetComponent<CarEngine>()->IsWrecked();
  app.Shutdown();
  std::filesystem::remove_all(DataDir());
}

void PropsFrame(benchmark::State& state) {
  std::vector<double> unfired, fired;
  size_t killed = 0;
  for (auto _ : state) {
    for (int r = 0; r < kPropRuns; ++r) {
      PropRun run;
      PropsRun(run);
      if (!run.ok) {
        state.SkipWithError("the stage ended or the car was lost while the props acted");
        return;
      }
      unfired.insert(unfired.end(), run.unfired.begin(), run.unfired.end());
      fired.insert(fired.end(), run.fired.begin(), run.fired.end());
      killed += run.killed;
    }
    state.SetIterationTime(Figures(fired).median / 1000.0);  // the line's own figure: the median
  }
  const FrameFigures off = Figures(unfired);
  const FrameFigures on = Figures(fired);
  state.counters["median_ms"] = on.median;
  state.counters["p99_ms"] = on.p99;
  state.counters["unfired_median_ms"] = off.median;
  state.counters["unfired_p99_ms"] = off.p99;
  state.counters["props_cost_median"] = on.median / off.median;
  state.counters["props_cost_p99"] = on.p99 / off.p99;
  state.counters["killed_per_run"] = static_cast<double>(killed) / kPropRuns;
  const auto base = Measured().find(2000);
  if (base == Measured().end()) return;
  state.counters["vs_crowd_frame_2000_median"] = on.median / base->second.median;
  state.counters["vs_crowd_frame_2000_p99"] = on.p99 / base->second.p99;
}

// The yardstick: one zombie skinned on the CPU into a mesh of its own.
struct SkinnedZombie {
  const animbaker::ModelObject* model;
  const animbaker::AnimClip* clip;
  float offset;
  std::shared_ptr<engine::Mesh> mesh;
  engine::MeshData data;
};

void Skin(SkinnedZombie& z, float now) {
  z.model->animation->Sample({z.clip, std::fmod(now + z.offset, z.clip->length)});
  z.data.positions = z.model->renderer->BakeMesh(z.model->animation->NodeGlobals());
  z.mesh->SetData(z.data);
}

struct DrawCrowds {
  engine::GameObject* vat = nullptr;
  engine::GameObject* skinned = nullptr;
  std::vector<animbaker::ModelObject> models;
  std::vector<SkinnedZombie> zombies;
};

glm::vec3 Slot(int i) { return {(i % 50 - 25) * 0.5f, 0, (i / 50) * 0.6f}; }

void BuildDrawCrowds(engine::Scene& scene, DrawCrowds& crowds, int count) {
  engine::GameObject* cam = scene.CreateObject("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0, 26, -14});
  cam->transform().SetEulerAngles({50, 0, 0});
  cam->AddComponent<engine::Camera>()->fieldOfView = 55;
  scene.CreateObject("Sun")->AddComponent<engine::Light>()->transform().SetEulerAngles({50, -30, 0});
  crowds.vat = scene.CreateObject("Vat");
  crowds.skinned = scene.CreateObject("Skinned");
  const auto clipMaterial = engine::Resources::Get<engine::Material>("Materials/ZombieVat");
  for (int m = 0; m < kModels; ++m) {
    const std::string name = ContentNames::Model::kZombies[static_cast<size_t>(m)];
    crowds.models.push_back(
        animbaker::GltfModelLoader::Load(*engine::Resources::Locate("Models/Zombies/" + name, {".glb"})));
  }
  for (int i = 0; i < count; ++i) {
    const int m = i % kModels;
    const std::string name = ContentNames::Model::kZombies[static_cast<size_t>(m)];
    const auto mesh = engine::Resources::Get<engine::Mesh>("Models/Zombies/" + name);
    const auto& clips = crowds.models[static_cast<size_t>(m)].animation->Clips();
    const size_t clip = static_cast<size_t>(i) % clips.size();

    engine::GameObject* v = scene.CreateObject("VatZombie", &crowds.vat->transform());
    v->SetActive(false);
    v->transform().SetPosition(Slot(i));
    v->AddComponent<engine::BakedAnimationRenderer>()->mesh = mesh;
    auto* player = v->AddComponent<engine::CAnimationControl>();
    player->bakedModel = name;
    player->clipMaterial = clipMaterial;
    v->SetActive(true);
    player->PlayAnimation(clips[clip].name);

    engine::GameObject* s = scene.CreateObject("SkinnedZombie", &crowds.skinned->transform());
    s->transform().SetPosition(Slot(i));
    auto own = std::make_shared<engine::Mesh>(mesh->Data());
    s->AddComponent<engine::MeshRenderer>()->mesh = own;
    crowds.zombies.push_back({&crowds.models[static_cast<size_t>(m)], &clips[clip], 0.037f * i, own, mesh->Data()});
  }
}

void CrowdDraw(benchmark::State& state, int count) {
  setenv("LP_NUM_THREADS", "2", 1);
  engine::App app;
  engine::AppOptions options;
  options.offscreen = true;
  options.windowWidth = 360;
  options.windowHeight = 640;
  options.dataDir = DataDir();
  options.scene = "UISample";
  options.seed = 1;
  options.network = false;
  engine::AppConfig config;
  config.scenes = {"UISample"};
  if (!app.Init(config, options)) {
    state.SkipWithError("the offscreen app did not start");
    return;
  }
  DrawCrowds crowds;
  app.GetEngine().SetSceneBuilder([&crowds, count](engine::Scene& s, const std::string&) {
    BuildDrawCrowds(s, crowds, count);
    return true;
  });
  app.GetEngine().LoadSceneNow("CrowdDraw");
  const auto& stats = engine::GraphicsDevice::Current()->GetRenderer().Stats();
  const auto frame = [&](bool vat) {
    crowds.vat->SetActive(vat);
    crowds.skinned->SetActive(!vat);
    const double start = ThreadCpuSeconds();
    if (!vat)
      for (SkinnedZombie& z : crowds.zombies) Skin(z, static_cast<float>(engine::Time::TimeSinceSceneLoad()));
    app.Frame();
    benchmark::DoNotOptimize(engine::FrameCapture::Read({1, 1}));
    return ThreadCpuSeconds() - start;
  };
  for (int i = 0; i < 4; ++i) frame(i % 2 == 0);  // shaders compiled, buffers uploaded
  double vatCpu = 0, skinCpu = 0;
  int vatCalls = 0, skinCalls = 0;
  for (auto _ : state) {
    vatCpu += frame(true);
    vatCalls = stats.drawCalls;
    skinCpu += frame(false);
    skinCalls = stats.drawCalls;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["vat_cpu_ms"] = vatCpu * 1000.0 / n;
  state.counters["cpu_skinning_cpu_ms"] = skinCpu * 1000.0 / n;
  state.counters["ratio"] = vatCpu / skinCpu;
  state.counters["vat_draw_calls"] = vatCalls;
  state.counters["cpu_skinning_draw_calls"] = skinCalls;
  app.Shutdown();
  std::filesystem::remove_all(DataDir());
}

void CrowdFrameRatio(benchmark::State& state, int zombies) {
  for (auto _ : state) {
  }
  const auto& figures = Measured();
  const auto base = figures.find(2000);
  const auto large = figures.find(zombies);
  if (base == figures.end() || large == figures.end()) {
    state.SkipWithError("needs crowd-frame-2000 and this crowd's frame in the same run");
    return;
  }
  state.counters["median"] = large->second.median / base->second.median;
  state.counters["p99"] = large->second.p99 / base->second.p99;
}

void CrowdFrame0(benchmark::State& state) { CrowdFrame(state, 0); }
void CrowdFrame2000(benchmark::State& state) { CrowdFrame(state, 2000); }
void CrowdFrame4000(benchmark::State& state) { CrowdFrame(state, 4000); }
void CrowdFrame10000(benchmark::State& state) { CrowdFrame(state, 10000); }
void CrowdFrameRatio4000(benchmark::State& state) { CrowdFrameRatio(state, 4000); }
void CrowdFrameRatio10000(benchmark::State& state) { CrowdFrameRatio(state, 10000); }
void CrowdDraw2000(benchmark::State& state) { CrowdDraw(state, 2000); }
void CrowdDraw500(benchmark::State& state) { CrowdDraw(state, 500); }

}  // namespace

BENCHMARK(CrowdFrame0)->Name("crowd-frame-0")->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(CrowdFrame2000)->Name("crowd-frame-2000")->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(PropsFrame)->Name("props-frame-2000")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(CrowdFrame4000)->Name("crowd-frame-4000")->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(CrowdFrame10000)->Name("crowd-frame-10000")->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(CrowdFrameRatio4000)->Name("crowd-frame-ratio-4000")->Iterations(1);
BENCHMARK(CrowdFrameRatio10000)->Name("crowd-frame-ratio-10000")->Iterations(1);
BENCHMARK(CrowdDraw2000)->Name("crowd-draw-vat-vs-cpu-skinning-2000")->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(CrowdDraw500)->Name("crowd-draw-vat-vs-cpu-skinning-500")->Iterations(30)->Unit(benchmark::kMillisecond);
