#pragma once
// The props on the headless game scene: the session's own car moved to a yard of ground tiles
// away from the level, started but standing still, with zombies placed around it that stay
// where they are put.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "game/enemies/Zombie.h"
#include "game/enemies/ZombieController.h"
#include "game/flow/MainManager.h"
#include "game/powerups/CarProps.h"
#include "game/vehicle/CarEngine.h"
#include "tests/support/Harness.h"

namespace props_test {

inline constexpr glm::vec3 kYard{-500, 0, 0};

class PropsTest : public ::testing::Test {
 protected:
  explicit PropsTest(double frameSeconds = 1.0 / 100.0) : h(Options(frameSeconds)) {
    yard = h.Scene().CreateObject("Yard");
    yard->transform().SetPosition(kYard);
    auto tile = engine::Resources::Load("Prefabs/Scenery/Ground_Sand");
    for (int x = -2; x <= 2; ++x)
      for (int z = -2; z <= 2; ++z)
        tile->Instantiate(h.Scene(), &yard->transform())->transform().SetPosition(kYard + glm::vec3(4 * x, 0, 4 * z));
    h.RunFrames(2);
  }

  static testing_support::HarnessOptions Options(double frameSeconds) {
    auto options = testing_support::OnScene("Game");
    options.frameSeconds = frameSeconds;
    return options;
  }

  void SetUp() override {
    session = MainManager::Instance();
    ASSERT_TRUE(session && session->mCarEngine && session->GameScene) << "the game scene sets up its level and car";
    car = session->mCarEngine.Get();
    props = car->GetComponent<CarProps>();
    ASSERT_TRUE(props) << "the session fits every car it makes with its props";
    car->transform().SetPositionAndRotation(kYard, glm::quat(1, 0, 0, 0));
    h.RunFrames(2);
    car->SetTargetSpeed(0);
    car->speed = 0;
    car->SetCanDrive(true);
    h.RunFrames(2);
    ASSERT_TRUE(car->IsGround()) << "the car stands on the yard";
  }

  // A zombie at `offset` from the car, standing still (no walking controller), one of the
  // stage's live zombies (so that its death removes it).
  Zombie* Spawn(const glm::vec3& offset) {
    auto prototype = engine::Resources::Load("Prefabs/Other/Zombies/Anim_JS_jiangshi01");
    engine::GameObject* object = prototype->Instantiate(h.Scene(), &yard->transform());
    object->transform().SetPosition(kYard + offset);
    h.Scene().Destroy(object->GetComponent<ZombieController>());
    Zombie* zombie = object->GetComponent<Zombie>();
    session->ObjZombies.emplace_back(zombie);
    return zombie;
  }

  static std::vector<engine::Handle<Zombie>> Hold(const std::vector<Zombie*>& zombies) {
    return {zombies.begin(), zombies.end()};
  }

  static int Alive(const std::vector<engine::Handle<Zombie>>& zombies) {
    int n = 0;
    for (const auto& z : zombies) n += z && !z->gameObject().IsDestroying();
    return n;
  }

  testing_support::Harness h;
  engine::GameObject* yard = nullptr;
  MainManager* session = nullptr;
  CarEngine* car = nullptr;
  CarProps* props = nullptr;
};

}  // namespace props_test
