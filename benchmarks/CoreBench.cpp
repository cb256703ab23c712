// Engine core costs: instantiating a car-sized template, and one frame of a busy scene.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/resources/TemplateBuilder.h"

namespace {
using namespace engine;

// Measures two engine costs on scenes built in code, with BenchSpin as the component under load in
// both. The first benchmark builds a car prototype from generated JSON once, then times copying it
// into a scene and removing the copy. The second fills a scene with spinning children of one
// parent and times whole engine frames. Both install a scene builder that adds nothing, so
// LoadSceneNow gives an empty scene.
class BenchSpin : public Component {
 public:
  float speed = 90;
  Handle<Transform> pivot;
  static void DeclareFields(Fields<BenchSpin>& f) {
    f.Add("speed", &BenchSpin::speed);
    f.Add("pivot", &BenchSpin::pivot);
  }
  void Update() override { transform().Rotate({0, speed * Time::DeltaTime(), 0}); }
};

// Pastes both strings in unescaped: children must be empty or comma-separated objects, and name
// must need no JSON escaping.
std::string Node(const std::string& name, const std::string& children, bool withReference) {
  std::string json = R"({"name": ")";
  json += name;
  json += R"(", "transform": {"position": [0, 0.5, 1]}, "components": [{"type": "BenchSpin", "speed": 10)";
  if (withReference) json += R"(, "pivot": "Body")";
  json += R"(}], "children": [)";
  json += children;
  json += "]}";
  return json;
}

// A car-like tree of 40 objects, each with a component, half of them holding a reference:
// the root, a body with two parts, and four wheels of nine objects each.
std::string CarTemplateJson() {
  std::string children = Node("Body", Node("Chassis", "", true) + "," + Node("Cabin", "", false), false);
  for (int w = 0; w < 4; ++w) {
    std::string parts;
    for (int p = 0; p < 8; ++p) {
      if (p) parts += ",";
      // Parts 0, 2, 4 and 6 take a pivot; with the wheel's own, that makes five references per
      // wheel.
      parts += Node("Part" + std::to_string(p), "", p % 2 == 0);
    }
    children += ",";
    children += Node("Wheel" + std::to_string(w), parts, true);
  }
  return Node("Car", children, false);
}

// Counts the object itself plus its whole subtree, so the car gives 1 + 3 + 4 * 9 = 40.
int CountObjects(const GameObject& o) {
  int n = 1;
  for (int i = 0; i < o.ChildCount(); ++i) n += CountObjects(*o.Child(i));
  return n;
}

void InstantiateCarTemplate(benchmark::State& state) {
  Engine engine;
  engine.SetSceneBuilder([](Scene&, const std::string&) { return true; });
  engine.LoadSceneNow("Bench");
  std::vector<ContentError> errors;
  auto prototype = TemplateBuilder::Build("Bench/Car", CarTemplateJson(), errors);
  if (!prototype || !errors.empty()) {
    state.SkipWithError("template did not build");
    return;
  }
  Scene& scene = *engine.GetActiveScene();
  for (auto _ : state) {
    GameObject* car = scene.Instantiate(*prototype);
    scene.Destroy(car);
    // Removal is inside the timed loop, so the figure covers copy and teardown, and cars don't
    // pile up between iterations.
    scene.FlushDestroyed();
  }
  state.counters["objects"] = CountObjects(*prototype);
}
BENCHMARK(InstantiateCarTemplate)->Name("instantiate-car-template")->Unit(benchmark::kMicrosecond);

void Frame2000Components(benchmark::State& state) {
  Engine engine;
  engine.SetSceneBuilder([](Scene&, const std::string&) { return true; });
  engine.LoadSceneNow("Bench");
  Scene& scene = *engine.GetActiveScene();
  GameObject* parent = scene.CreateObject("Crowd");
  for (int i = 0; i < 2000; ++i)
    scene.CreateObject("Zombie" + std::to_string(i), &parent->transform())->AddComponent<BenchSpin>();
  // One untimed frame first, which keeps first-frame work out of the figure.
  engine.Frame(1.0 / 60);
  for (auto _ : state) engine.Frame(1.0 / 60);
}
BENCHMARK(Frame2000Components)->Name("frame-2000-components")->Unit(benchmark::kMicrosecond);

}  // namespace

REGISTER_COMPONENT(BenchSpin);
