// session-stage-setup: setting up one stage of 500 zombies as the session does it when a level
// is built or the car lands in the next stage: the stage copied from its template (the real
// zombie templates, with their bodies and trigger capsules) under the session controller, its
// tuning copied, its live zombies gathered and the money handed out. The game scene runs
// headless around it, as in play. Tearing the stage down again is not timed.
//
// Figures: time per stage set-up and "zombies" (gathered per set-up).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/platform/App.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/resources/TemplateBuilder.h"
#include "game/catalog/ContentNames.h"
#include "game/flow/MainManager.h"

namespace {

constexpr int kZombies = 500;
constexpr int kCrowds = 10;

// A 40 x 60 stage of kCrowds crowds of the eight zombie models, with tuning that hands money to
// 200 of them and clowns to 5.
std::string StageJson() {
  std::string zombies;
  for (int i = 0; i < kZombies; ++i) {
    const int crowd = i % kCrowds, slot = i / kCrowds;
    const float x = -16.0f + 3.5f * static_cast<float>(crowd) + 0.5f * static_cast<float>(slot % 7);
    const float z = -20.0f + 4.0f * static_cast<float>(crowd % 5) + 0.5f * static_cast<float>(slot / 7);
    if (i) zombies += ",";
    zombies += R"({"template": "Prefabs/Other/Zombies/)" +
               std::string(ContentNames::Model::kZombies[static_cast<size_t>(i % 8)]) + R"(", "transform": {"position": [)" +
               std::to_string(x) + ", 0, " + std::to_string(z) + "]}}";
  }
  return R"({"name": "BenchStage", "components": [{"type": "StageMgr", "Money": 2100, "MoneyZombieCount": 200,
            "ZombieClownCount": 5, "ZombieClownMoney": 20}],
            "children": [{"name": "CarPoint", "transform": {"position": [0, 0, -24]}},
                         {"name": "Zombies", "children": [)" +
         zombies + "]}]}";
}

class GameScene {
 public:
  GameScene() : dataDir_(std::filesystem::temp_directory_path() / ("dd-bench-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(dataDir_);
    app_.SetBackend(std::make_unique<engine::HeadlessBackend>());
    engine::AppConfig config;
    config.scenes = {"Game"};
    engine::AppOptions options;
    options.headless = true;
    options.seed = 1;
    options.dataDir = dataDir_.string();
    options.network = false;
    ok_ = app_.Init(config, options);
    app_.Frame();
    app_.Frame();
  }
  ~GameScene() {
    app_.Shutdown();
    std::filesystem::remove_all(dataDir_);
  }
  bool Ok() const { return ok_ && MainManager::Instance(); }
  engine::Scene& Scene() { return *app_.GetEngine().GetActiveScene(); }

 private:
  std::filesystem::path dataDir_;
  engine::App app_;
  bool ok_ = false;
};

void SessionStageSetup(benchmark::State& state) {
  GameScene game;
  std::vector<engine::ContentError> errors;
  auto stage = engine::TemplateBuilder::Build("Bench/Stage", StageJson(), errors);
  if (!game.Ok() || !stage || !errors.empty()) {
    state.SkipWithError("the game scene or the stage did not build");
    return;
  }
  MainManager& session = *MainManager::Instance();
  engine::Scene& scene = game.Scene();
  size_t gathered = 0;
  for (auto _ : state) {
    engine::GameObject* copy = scene.Instantiate(*stage, &session.transform());
    session.GameScene = copy;
    session.InitLevelData();
    session.InitZombie();
    gathered = session.ObjZombies.size();
    state.PauseTiming();
    session.ObjZombies.clear();
    scene.Destroy(copy);
    scene.FlushDestroyed();
    state.ResumeTiming();
  }
  if (gathered != kZombies) state.SkipWithError("not every zombie was gathered");
  state.counters["zombies"] = static_cast<double>(gathered);
}
BENCHMARK(SessionStageSetup)->Name("session-stage-setup")->Unit(benchmark::kMillisecond);

}  // namespace
