// How zombies are marked for the player on the headless game scene: a clown is painted in
// rainbow bands, a money carrier in gold with a coin over its head, any other in its own
// colours; the look goes to the crowd instance the zombie is drawn with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/BakedAnimationRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "game/catalog/ContentNames.h"
#include "game/enemies/Zombie.h"
#include "game/enemies/ZombieLook.h"
#include "tests/support/Harness.h"

namespace {

using testing_support::Harness;

constexpr const char* kOrdinary = "Prefabs/Other/Zombies/Anim_JS_jiangshi01";

class ZombieLookTest : public ::testing::Test {
 protected:
  ZombieLookTest() : h(testing_support::OnScene("Game")) { h.RunFrames(1); }

  Zombie* Spawn(const std::string& path, const glm::vec3& at = {-500, 0, 0}) {
    auto prototype = engine::Resources::Load(path);
    EXPECT_TRUE(prototype) << path;
    if (!prototype) return nullptr;
    return prototype->Instantiate(at, glm::quat(1, 0, 0, 0), nullptr)->GetComponent<Zombie>();
  }
  static float Look(const Zombie& zombie) {
    const auto* model = zombie.gameObject().GetComponentInChildren<engine::BakedAnimationRenderer>(true);
    return model ? model->Instance().data.w : -1;
  }
  static const engine::GameObject* Coin(const Zombie& zombie) {
    const auto* look = zombie.gameObject().GetComponent<ZombieLook>();
    return look ? look->Coin() : nullptr;
  }

  Harness h;
};

TEST_F(ZombieLookTest, EachKindOfZombieWearsItsLookAndOnlyACarrierHasACoin) {
  struct Case {
    const char* name;
    const char* path;
    std::vector<int64_t> money;  // set in this order
    float look;
    bool coin;
  } cases[] = {
      {"an ordinary zombie", kOrdinary, {}, 0, false},
      {"a money carrier", kOrdinary, {30}, 1, true},
      {"a carrier whose money is taken back", kOrdinary, {30, 0}, 0, false},
      {"a clown", ContentNames::Template::kZombieClown, {}, 2, false},
      {"a clown carrying money", ContentNames::Template::kZombieClown, {20}, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Zombie* zombie = Spawn(c.path);
    ASSERT_NE(zombie, nullptr);
    for (int64_t money : c.money) zombie->SetMoney(money);
    h.RunFrames(1);
    EXPECT_EQ(Look(*zombie), c.look);
    const engine::GameObject* coin = Coin(*zombie);
    EXPECT_EQ(coin && coin->ActiveInHierarchy(), c.coin);
  }
}

TEST_F(ZombieLookTest, TheCoinFloatsOverTheCarriersHeadFacingTheCameraWhereverItWalks) {
  Zombie* zombie = Spawn(kOrdinary);
  ASSERT_NE(zombie, nullptr);
  zombie->SetMoney(50);
  const engine::Camera* camera = engine::Camera::Main();
  ASSERT_NE(camera, nullptr);
  for (const glm::vec3 at : {glm::vec3(-500, 0, 0), glm::vec3(-480, 0.5f, 12)}) {
    zombie->transform().SetPosition(at);
    zombie->transform().SetRotation(glm::angleAxis(glm::radians(at.z * 10), glm::vec3(0, 1, 0)));
    h.RunFrames(3);
    const engine::GameObject* coin = Coin(*zombie);
    ASSERT_NE(coin, nullptr);
    const glm::vec3 above = coin->transform().Position() - at;
    EXPECT_NEAR(above.x, 0, 1e-4);
    EXPECT_NEAR(above.z, 0, 1e-4);
    EXPECT_NEAR(above.y, ZombieLook::kCoinHeight, ZombieLook::kBobHeight + 1e-4);
    // Its face (-Z, where the "$" is) points back along the camera's view.
    const glm::vec3 face = coin->transform().Rotation() * glm::vec3(0, 0, -1);
    EXPECT_GT(glm::dot(face, -camera->transform().Forward()), 0.999f);
  }
}

}  // namespace
