// physics-crowd-N: the physics share of a game step with N zombies.
//
// A 100 x 100 arena: static ground ("Ground"), four walls, 50 pickups (static sphere triggers),
// N zombies (capsule triggers on kinematic bodies, walking with set velocities of 1 to 2 m/s
// through MovePosition, turned back at the arena's edge) and a car (a box trigger on a
// kinematic body) driven round a circle by its transform. Zombies ignore each other and the
// ground, as the game's layers have it. One iteration is one fixed step as the game runs it:
// the zombies' moves, the car's move, the physics step with its trigger events, the car's
// ground probe ray and three sphere overlaps of radius 5.
//
// Figures: time per step, "us_per_zombie" (per step), "events" (trigger events per step) and
// "manifolds" (Bullet's contact manifolds after the last step).
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

using engine::GameObject;
using engine::PhysicsLayers;

constexpr float kHalfArena = 50;
constexpr float kTurnBack = 48;
constexpr float kCarRadius = 30;
constexpr float kCarSpeed = 15;

class Crowd {
 public:
  explicit Crowd(int zombies) : count_(zombies) {
    const int zombie = PhysicsLayers::NameToLayer("Zombie");
    PhysicsLayers::IgnoreLayerCollision(zombie, zombie);
    PhysicsLayers::IgnoreLayerCollision(zombie, PhysicsLayers::NameToLayer("Ground"));
    engine_.SetSceneBuilder([this](engine::Scene& scene, const std::string&) {
      Build(scene);
      return true;
    });
    engine_.LoadSceneNow("Crowd");
    world_ = &engine_.GetActiveScene()->System<engine::PhysicsWorld>();
  }
  ~Crowd() { PhysicsLayers::ResetCollisionMatrix(); }

  void Step() {
    Walk();
    Drive();
    world_->OnPhysicsStep(engine::Time::kFixedStep);
    events_ += world_->LastStepTriggerEvents();
    Query();
  }
  int64_t Events() const { return events_; }
  int Manifolds() const { return world_->ContactManifoldCount(); }

 private:
  GameObject* Make(engine::Scene& scene, const char* name, const glm::vec3& at, const char* layer) {
    GameObject* o = scene.CreateObject(name);
    o->transform().SetPosition(at);
    o->SetLayer(PhysicsLayers::NameToLayer(layer));
    return o;
  }

  void Build(engine::Scene& scene) {
    Make(scene, "Ground", {0, -0.5f, 0}, "Ground")->AddComponent<engine::BoxCollider>()->SetSize({100, 1, 100});
    for (int side = 0; side < 4; ++side) {
      const float s = side % 2 ? 1.0f : -1.0f;
      const glm::vec3 at = side < 2 ? glm::vec3(s * (kHalfArena + 0.5f), 1, 0) : glm::vec3(0, 1, s * (kHalfArena + 0.5f));
      auto* wall = Make(scene, "Wall", at, "Default")->AddComponent<engine::BoxCollider>();
      wall->SetSize(side < 2 ? glm::vec3(1, 2, 100) : glm::vec3(100, 2, 1));
    }
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-kTurnBack, kTurnBack);
    for (int i = 0; i < 50; ++i) {
      auto* pickup = Make(scene, "Pickup", {place(random), 0.5f, place(random)}, "Default")
                         ->AddComponent<engine::SphereCollider>();
      pickup->SetTrigger(true);
    }
    std::uniform_real_distribution<float> heading(0, 6.2831853f);
    std::uniform_real_distribution<float> speed(1, 2);
    for (int i = 0; i < count_; ++i) {
      GameObject* z = Make(scene, "Zombie", {place(random), 0.95f, place(random)}, "Zombie");
      auto* capsule = z->AddComponent<engine::CapsuleCollider>();
      capsule->SetRadius(0.3f);
      capsule->SetHeight(1.8f);
      capsule->SetTrigger(true);
      z->AddComponent<engine::Rigidbody>()->SetKinematic(true);
      const float a = heading(random);
      zombies_.push_back({z->GetComponent<engine::Rigidbody>(), speed(random) * glm::vec3(std::cos(a), 0, std::sin(a))});
    }
    car_ = Make(scene, "Car", {kCarRadius, 0.5f, 0}, "Car");
    auto* box = car_->AddComponent<engine::BoxCollider>();
    box->SetSize({2, 1, 4});
    box->SetTrigger(true);
    car_->AddComponent<engine::Rigidbody>()->SetKinematic(true);
  }

  void Walk() {
    for (Zombie& z : zombies_) {
      const glm::vec3 p = z.body->Position();
      if (std::fabs(p.x) > kTurnBack && p.x * z.velocity.x > 0) z.velocity.x = -z.velocity.x;
      if (std::fabs(p.z) > kTurnBack && p.z * z.velocity.z > 0) z.velocity.z = -z.velocity.z;
      z.body->MovePosition(p + z.velocity * engine::Time::kFixedStep);
    }
  }

  void Drive() {
    carAngle_ += kCarSpeed / kCarRadius * engine::Time::kFixedStep;
    const glm::vec3 at(kCarRadius * std::cos(carAngle_), 0.5f, kCarRadius * std::sin(carAngle_));
    const glm::vec3 heading(-std::sin(carAngle_), 0, std::cos(carAngle_));
    car_->transform().SetPositionAndRotation(at, engine::math::LookRotation(heading));
  }

  void Query() {
    const glm::vec3 at = car_->transform().Position();
    engine::RaycastHit hit;  // the car's ground probe: 0.3 down from 0.2 above the ground
    benchmark::DoNotOptimize(world_->Raycast(at - glm::vec3(0, 0.3f, 0), {0, -1, 0}, 0.3f,
                                             engine::Layers::Mask({"Ground"}), hit));
    benchmark::DoNotOptimize(world_->OverlapSphere(at + car_->transform().Forward() * 3.0f, 5,
                                                   engine::Layers::Mask({"Zombie"})));
    benchmark::DoNotOptimize(world_->OverlapSphere(at, 5));
    benchmark::DoNotOptimize(world_->OverlapSphere({0, 1, 0}, 5, engine::Layers::Mask({"Zombie", "Default"})));
  }

  engine::Engine engine_;
  int count_;
  engine::PhysicsWorld* world_ = nullptr;
  struct Zombie {
    engine::Rigidbody* body;
    glm::vec3 velocity;
  };
  std::vector<Zombie> zombies_;
  GameObject* car_ = nullptr;
  float carAngle_ = 0;
  int64_t events_ = 0;
};

void PhysicsCrowd(benchmark::State& state, int zombies) {
  Crowd crowd(zombies);
  for (int i = 0; i < 50; ++i) crowd.Step();  // let the broadphase settle
  const int64_t eventsBefore = crowd.Events();
  for (auto _ : state) crowd.Step();
  // CPU seconds per (zombies * 1e-6 * iterations): microseconds per zombie per step (the
  // benchmark runs on one thread, so this is its time per step divided by N).
  state.counters["us_per_zombie"] = benchmark::Counter(zombies * 1e-6, benchmark::Counter::kIsIterationInvariantRate |
                                                                            benchmark::Counter::kInvert);
  state.counters["events"] =
      benchmark::Counter(static_cast<double>(crowd.Events() - eventsBefore), benchmark::Counter::kAvgIterations);
  state.counters["manifolds"] = crowd.Manifolds();
}

const bool kRegistered [[maybe_unused]] = [] {
  for (int n : {100, 500, 2000})
    benchmark::RegisterBenchmark(("physics-crowd-" + std::to_string(n)).c_str(), PhysicsCrowd, n)
        ->Unit(benchmark::kMicrosecond);
  return true;
}();

}  // namespace
