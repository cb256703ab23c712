// The mine prop: it leaves the car for the nearest zombie within 5.68 units, counts 3-2-1-0 and
// blasts two units round; its zombie's earlier death sets it off at once.
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/TextMesh.h"
#include "game/powerups/Mine.h"
#include "tests/powerups/PropsFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using props_test::PropsTest;

TEST_F(PropsTest, TheMineJumpsOnlyAtAZombieWithinItsReach) {
  struct Case {
    float distance;
    bool jumps;
  };
  // The reach is measured to the zombie's collider, whose capsule is 0.22 thick.
  for (const Case& c : {Case{6.3f, false}, Case{5.2f, true}}) {
    session->UseProp(CarProps::kMine);
    ASSERT_TRUE(props->prop3);
    const auto zombie = Hold({Spawn({c.distance, 0, 0})});
    h.AdvanceGameTime(0.5);
    EXPECT_EQ(!props->CanPlaceMine, c.jumps) << c.distance;
    EXPECT_EQ(props->prop3->GetComponent<Mine>()->IsArmed(), c.jumps) << c.distance;
    if (zombie[0]) h.Scene().Destroy(&zombie[0]->gameObject());
    h.RunFrames(1);
    props->ClearProp();
    h.RunFrames(1);
  }
}

TEST_F(PropsTest, TheMineCountsDownOnItsZombieAndBlastsTwoUnitsRound) {
  Zombie* carrier = Spawn({4, 0, 0});
  const auto inside = Hold({carrier, Spawn({4, 0, 1.7f})});
  const auto outside = Hold({Spawn({4, 0, -2.6f})});
  session->UseProp(CarProps::kMine);
  engine::Handle<Mine> mine(props->prop3->GetComponent<Mine>());
  std::vector<std::string> shown;
  double armed = -1, blast = -1;
  for (int frame = 0; frame < 500 && blast < 0; ++frame) {
    h.RunFrames(1);
    if (!mine) blast = engine::Time::Now();
    else if (mine->IsArmed() && armed < 0) armed = engine::Time::Now();
    if (!mine || !mine->txtTime->gameObject().ActiveInHierarchy()) continue;
    if (shown.empty() || shown.back() != mine->txtTime->text) shown.push_back(mine->txtTime->text);
  }
  // The last figure, 0, comes in the blast's own frame.
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
  EXPECT_NEAR(blast - armed, 3, 0.025);
  EXPECT_EQ(Alive(inside), 0);
  EXPECT_EQ(Alive(outside), 1);
}

TEST_F(PropsTest, KillingTheMinesZombieSetsItOffAtOnce) {
  Zombie* carrier = Spawn({4, 0, 0});
  const auto neighbour = Hold({Spawn({4, 0, 1.5f})});
  session->UseProp(CarProps::kMine);
  engine::Handle<Mine> mine(props->prop3->GetComponent<Mine>());
  h.AdvanceGameTime(0.6);  // found, flown and stuck
  ASSERT_TRUE(mine && mine->transform().Parent() == &carrier->transform());
  carrier->Die(carrier->transform().Position());
  h.RunFrames(2);
  EXPECT_FALSE(mine);
  EXPECT_EQ(Alive(neighbour), 0) << "well before the countdown ends";
}

TEST_F(PropsTest, AMineOnItsZombieGoesQuietlyWhenTheGameCloses) {
  Spawn({4, 0, 0});
  session->UseProp(CarProps::kMine);
  h.AdvanceGameTime(0.6);  // found, flown and stuck
  ASSERT_TRUE(props->prop3 && props->prop3->GetComponent<Mine>()->IsArmed());
  testing_support::LogCapture log;
  h.Relaunch();
  EXPECT_FALSE(log.Contains("The scene has no")) << "nothing asks for a manager as the scene closes";
}

}  // namespace
