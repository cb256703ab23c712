// The same scene and inputs give bit-identical poses.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/physics/Ragdoll.h"

namespace {

// Spheres and boxes alternate, and the i % 3 and i % 2 offsets with the growing tilt keep the
// stack uneven, so it does not simply settle straight down. The rag-doll adds joints to what must
// repeat exactly.
void BuildPile(engine::Scene& scene) {
  engine::GameObject* ground = scene.CreateObject("Ground");
  ground->transform().SetPosition({0, -0.5f, 0});
  ground->AddComponent<engine::BoxCollider>()->SetSize({30, 1, 30});
  for (int i = 0; i < 12; ++i) {
    engine::GameObject* o = scene.CreateObject("Piece" + std::to_string(i));
    o->transform().SetPosition({0.3f * (i % 3), 1 + 0.8f * i, 0.2f * (i % 2)});
    o->transform().SetEulerAngles({7.0f * i, 11.0f * i, 0});
    if (i % 2) o->AddComponent<engine::BoxCollider>()->SetSize({0.6f, 0.6f, 0.6f});
    else o->AddComponent<engine::SphereCollider>()->SetRadius(0.35f);
    o->AddComponent<engine::Rigidbody>();
  }
  Ragdoll::Build(scene, {3, 2, 0});
}

// Every object's world pose after `frames` fixed steps.
std::vector<float> RunPile(int frames) {
  engine::Engine engine;
  engine.SetSceneBuilder([](engine::Scene& scene, const std::string&) {
    BuildPile(scene);
    return true;
  });
  engine.LoadSceneNow("Pile");
  for (int i = 0; i < frames; ++i) engine.Frame(engine::Time::kFixedStep);
  std::vector<float> poses;
  // Reading the roots alone covers the scene, since neither BuildPile nor Ragdoll::Build parents
  // one object to another.
  for (const auto& root : engine.GetActiveScene()->Roots()) {
    const glm::vec3 p = root->transform().Position();
    const glm::quat q = root->transform().Rotation();
    // Seven floats per root: with roots in creation order and the ground at index 0, 7 * 12 + 1 is
    // the y of Piece11, which starts at 9.8.
    poses.insert(poses.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
  }
  return poses;
}

TEST(PhysicsDeterminism, TwoRunsOfTheSameSceneGiveIdenticalPoses) {
  const std::vector<float> first = RunPile(200);
  const std::vector<float> second = RunPile(200);
  ASSERT_EQ(first.size(), second.size());
  // Comparing bytes is stricter than comparing floats: 0 and -0 would count as different. The size
  // check above keeps memcmp inside both buffers.
  EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
  // The pile did move.
  EXPECT_NE(first[7 * 12 + 1], 1 + 0.8f * 11);
}

}  // namespace
