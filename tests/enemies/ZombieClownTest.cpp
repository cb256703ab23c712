// The clown zombie on the headless game scene: its first second out of reach, its wander
// square, and the run HUD's arrow while it is far from the car.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "game/catalog/ContentNames.h"
#include "game/enemies/Zombie.h"
#include "game/enemies/ZombieClownController.h"
#include "game/flow/MainManager.h"
#include "tests/support/Harness.h"

namespace {

using testing_support::Harness;

class ClownZombie : public ::testing::Test {
 protected:
  ClownZombie() : h(testing_support::OnScene("Game")) {
    stage = h.Scene().CreateObject("Stage");
    stage->transform().SetPosition({-500, 0, 0});  // away from the level's stages
    // Ground to stand on, on the stages' ground layer: the clown walks with a character
    // collider, which gravity pulls down.
    engine::GameObject* ground = h.Scene().CreateObject("Ground");
    ground->SetLayer(engine::Layers::NameToLayer("Ground"));
    ground->transform().SetPosition({-500, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({200, 1, 200});
    h.RunFrames(1);
  }

  ZombieClownController* Spawn(const glm::vec3& position) {
    auto prototype = engine::Resources::Load(ContentNames::Template::kZombieClown);
    EXPECT_TRUE(prototype);
    if (!prototype) return nullptr;
    engine::GameObject* object = prototype->Instantiate(position, glm::quat(1, 0, 0, 0), &stage->transform());
    return object->GetComponent<ZombieClownController>();
  }

  // A car-tagged kinematic box, like the car's body.
  engine::GameObject* CarAt(const glm::vec3& position) {
    engine::GameObject* car = h.Scene().CreateObject("Car");
    car->SetTag("Car");
    car->transform().SetPosition(position);
    car->AddComponent<engine::Rigidbody>()->SetKinematic(true);
    auto* box = car->AddComponent<engine::BoxCollider>();
    box->SetSize({1, 0.6f, 1.6f});
    box->SetCenter({0, 0.5f, 0});
    return car;
  }

  Harness h;
  engine::GameObject* stage = nullptr;
};

TEST_F(ClownZombie, ItWandersOnlyInTheSquareFromWhereItAppeared) {
  ZombieClownController* clown = Spawn({-500, 0, 10});
  ASSERT_TRUE(clown);
  clown->SetRunRadius(3);
  for (int i = 0; i < 200; ++i) {
    clown->SetTarget();
    const glm::vec3 offset = clown->target - clown->origin;
    ASSERT_GE(offset.x, 0);
    ASSERT_GE(offset.z, 0);
    ASSERT_LE(offset.x, 3);
    ASSERT_LE(offset.z, 3);
  }
  // Once out, it really runs there: after a few seconds it has left where it appeared.
  clown->SetMoveSpeed(2);
  h.AdvanceGameTime(4);
  const glm::vec3 moved = clown->transform().Position() - clown->origin;
  EXPECT_GT(glm::length(glm::vec2(moved.x, moved.z)), 0.5f);
  EXPECT_GE(moved.x, -0.3f);
  EXPECT_GE(moved.z, -0.3f);
  EXPECT_NEAR(moved.y, 0, 0.2f) << "it walks on the ground, not through it";
}

TEST_F(ClownZombie, TheCarCannotHitItDuringItsFirstSecond) {
  ZombieClownController* clown = Spawn({-500, 0, 20});
  ASSERT_TRUE(clown);
  clown->SetMoveSpeed(0);  // it stays where the car is
  MainManager* session = MainManager::Instance();
  ASSERT_TRUE(session);
  const int killed = session->ClearClownCount;
  engine::GameObject* car = CarAt({-500, 0, 20});
  h.AdvanceGameTime(0.5);
  EXPECT_EQ(session->ClearClownCount, killed) << "no kill in the first second";
  car->transform().SetPosition({-480, 0, 20});
  h.AdvanceGameTime(1);
  car->transform().SetPosition({-500, 0, 20});  // a new touch once it is out
  h.RunFrames(3);
  EXPECT_EQ(session->ClearClownCount, killed + 1);
}

}  // namespace
