// clip-player-100: one frame of a scene of 100 robots (the obstacle robot's template: 13
// objects each, 12 of them moved by its clips) whose clip players walk, and every second
// cross-fade to another clip, staggered so that some robots are always in a fade. The time is
// the whole frame; "still_us" is the same frame with every player stopped (the scene without
// animation), and "per_robot_us" the difference per robot: what one animated object costs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"

namespace {

using namespace engine;

constexpr int kRobots = 100;
constexpr int kFramesPerSecond = 60;
constexpr const char* kRobot = "Prefabs/Other/ZombieObstacle/Anim_JS_jiangshi_jixie05";

double MedianFrameUs(Engine& engine, int frames, const std::function<void(int)>& beforeFrame) {
  std::vector<double> us;
  for (int f = 0; f < frames; ++f) {
    beforeFrame(f);
    const auto start = std::chrono::steady_clock::now();
    engine.Frame(1.0 / kFramesPerSecond);
    us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(us.begin(), us.end());
  return us[us.size() / 2];
}

void ClipPlayer100(benchmark::State& state) {
  Resources::SetRoots({DD_CONTENT_DIR, DD_GENERATED_CONTENT_DIR});
  Engine engine;
  engine.SetSceneBuilder([](Scene&, const std::string&) { return true; });
  engine.LoadSceneNow("Bench");
  Scene& scene = *engine.GetActiveScene();
  const auto robot = Resources::Load(kRobot);
  if (!robot) {
    state.SkipWithError("the robot template did not load");
    return;
  }
  std::vector<ClipPlayer*> players;
  for (int i = 0; i < kRobots; ++i) {
    GameObject* r = scene.Instantiate(robot->Root());
    r->transform().SetPosition({(i % 10) * 4.0f, 0, (i / 10) * 4.0f});
    players.push_back(r->GetComponent<ClipPlayer>());
  }
  engine.Frame(1.0 / kFramesPerSecond);
  const double still = MedianFrameUs(engine, 300, [](int) {});

  const char* clips[] = {"run1", "idle1", "attack1", "run1", "jump1"};
  int frame = 0;
  // Robot i changes clip at frame i of every second: two or three robots start a fade each frame.
  auto cycle = [&](int) {
    for (int i = frame % kFramesPerSecond; i < kRobots; i += kFramesPerSecond)
      players[static_cast<size_t>(i)]->CrossFade(clips[(frame / kFramesPerSecond + i) % 5], 0.3f);
    ++frame;
  };
  for (ClipPlayer* p : players) p->Play("run1");
  for (int f = 0; f < kFramesPerSecond; ++f) {
    cycle(f);
    engine.Frame(1.0 / kFramesPerSecond);
  }
  for (auto _ : state) {
    cycle(0);
    engine.Frame(1.0 / kFramesPerSecond);
  }
  const double animated = MedianFrameUs(engine, 300, cycle);
  state.counters["still_us"] = still;
  state.counters["animated_median_us"] = animated;
  state.counters["per_robot_us"] = (animated - still) / kRobots;
}
BENCHMARK(ClipPlayer100)->Name("clip-player-100")->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
