// Props belong to one run: the session's StopGame removes whatever is mounted, and a prop whose
// model touches a zombie kills it only through its "Car"-tagged collider.
#include "game/powerups/Mine.h"
#include "tests/powerups/PropsFixture.h"

namespace {

using props_test::PropsTest;

TEST_F(PropsTest, StopGameRemovesEveryPropAndTheStuckMineGoesQuietly) {
  Zombie* carrier = Spawn({4, 0, 0});
  const auto neighbour = Hold({Spawn({4, 0, 1.5f})});
  session->UseProp(CarProps::kMine);
  h.AdvanceGameTime(0.6);
  ASSERT_TRUE(props->prop3 && props->prop3->transform().Parent() == &carrier->transform());
  session->IsStopGame = true;  // the stage is over: the lightning strikes no more
  session->UseProp(CarProps::kLightning);
  session->UseProp(CarProps::kChainsaw);
  const engine::Handle<engine::GameObject> lightning = props->propl, mine = props->prop3, saw = props->prop4;
  ASSERT_TRUE(lightning && saw);
  session->StopGame();
  h.RunFrames(1);
  EXPECT_FALSE(lightning);
  EXPECT_FALSE(mine);
  EXPECT_FALSE(saw);
  EXPECT_EQ(Alive(neighbour), 1) << "a mine removed after the stage has ended kills nothing";
}

TEST_F(PropsTest, OnlyTheMountedChainsawKillsAZombieAtTheCarsNose) {
  ASSERT_TRUE(car->Prop_DianJu);
  for (bool saw : {false, true}) {
    if (saw) session->UseProp(CarProps::kChainsaw);
    h.RunFrames(1);
    const glm::vec3 nose = car->Prop_DianJu->Position() + car->transform().Forward() * 0.7f - car->transform().Position();
    const auto zombie = Hold({Spawn({nose.x, 0, nose.z})});
    h.RunFrames(5);
    EXPECT_EQ(Alive(zombie), saw ? 0 : 1) << (saw ? "with the chainsaw" : "without it");
    if (zombie[0]) h.Scene().Destroy(&zombie[0]->gameObject());
  }
}

}  // namespace
