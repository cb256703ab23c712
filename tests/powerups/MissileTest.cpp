// The missile prop: a salvo of ten from the launcher, homing under a turn-rate limit, blasts of
// two units, the eight-second limit.
#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "game/powerups/Missile.h"
#include "tests/powerups/PropsFixture.h"

namespace {

using props_test::PropsTest;

// Missiles whose objects are already being destroyed are left out, so callers see those still in
// play.
std::vector<Missile*> Missiles(engine::Scene& scene) {
  std::vector<Missile*> out;
  for (Missile* m : scene.FindObjectsOfType<Missile>())
    if (!m->gameObject().IsDestroying()) out.push_back(m);
  return out;
}

// A missile template placed at `position` facing `forward`, flying at `target`.
Missile* Launch(engine::Scene& scene, const glm::vec3& position, const glm::vec3& forward, engine::Transform* target) {
  // The copy is posed before it gets its target, so its first frame starts from the given place
  // and heading. Passing a null `target` is allowed, as the eight-second test does.
  engine::GameObject* o = engine::Resources::Load("Prefabs/Props/Missile")->Instantiate(scene);
  o->transform().SetPositionAndRotation(position, engine::math::LookRotation(forward));
  auto* m = o->GetComponent<Missile>();
  m->SetTarget(target);
  return m;
}

TEST_F(PropsTest, TheSalvoLaunchesTenMissiles0_08ApartAtFewerZombiesThanMissiles) {
  // Three live zombies far ahead: the targets are 0, 1, 2 and then seven random ones of them.
  const std::vector<Zombie*> three = {Spawn({-4, 0, 30}), Spawn({0, 0, 30}), Spawn({4, 0, 30})};
  // Spawn has already appended the three to this list. Assigning it anew drops any other zombies,
  // so the targets can come from these three alone.
  session->ObjZombies.assign(three.begin(), three.end());
  const auto targets = session->GetMissileTarget();
  ASSERT_EQ(targets.size(), 10u);
  // With fewer zombies than missiles, the first picks follow the list's order. The other seven are
  // random, so the next line checks just that they come from the list.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(targets[static_cast<size_t>(i)], &three[static_cast<size_t>(i)]->transform());
  for (auto* t : targets) EXPECT_TRUE(t == &three[0]->transform() || t == &three[1]->transform() || t == &three[2]->transform());

  const double start = engine::Time::Now();
  session->UseProp(CarProps::kMissiles);
  std::map<Missile*, double> seen;
  for (int frame = 0; frame < 120; ++frame) {
    h.RunFrames(1);
    // emplace leaves an existing key alone, so a missile keeps the time of the frame in which it
    // first appeared.
    for (Missile* m : Missiles(h.Scene())) seen.emplace(m, engine::Time::Now());
  }
  std::vector<double> launches;
  // The map is ordered by pointer and not by time, so the times must be sorted before neighbours
  // can be compared.
  for (const auto& [m, t] : seen) launches.push_back(t);
  std::sort(launches.begin(), launches.end());
  ASSERT_EQ(launches.size(), 10u);
  // A launch is seen at the end of a 0.01 s frame, so 0.011 allows one frame of error and a little
  // rounding.
  EXPECT_NEAR(launches.front() - start, CarProps::kSalvoDelay, 0.011);
  for (size_t k = 1; k < launches.size(); ++k) EXPECT_NEAR(launches[k] - launches[k - 1], 0.08, 0.011);
  EXPECT_FALSE(props->prop2) << "the launcher goes after the salvo";
}

// With 12 alive, targets 0 to 9 are zombies 0 to 9 and the last two get none. With 1 alive, min(i,
// 0) is 0, so all ten targets are that zombie.
TEST_F(PropsTest, MissileTargetsAreTheFirstTenOrEveryLiveZombieRepeated) {
  for (int live : {12, 1}) {
    std::vector<Zombie*> zombies;
    session->ObjZombies.clear();
    for (int i = 0; i < live; ++i) zombies.push_back(Spawn({static_cast<float>(i), 0, 20}));
    session->ObjZombies.assign(zombies.begin(), zombies.end());
    const auto targets = session->GetMissileTarget();
    ASSERT_EQ(targets.size(), 10u) << live;
    for (size_t i = 0; i < targets.size(); ++i)
      EXPECT_EQ(targets[i], &zombies[std::min(i, zombies.size() - 1)]->transform()) << live << " live, target " << i;
  }
}

// An empty list gives no targets at all, where one zombie would be repeated to fill ten.
TEST_F(PropsTest, WithNoZombieAliveTheLauncherFiresNothing) {
  session->ObjZombies.clear();
  EXPECT_TRUE(session->GetMissileTarget().empty());
  session->UseProp(CarProps::kMissiles);
  h.AdvanceGameTime(1.5);
  EXPECT_TRUE(Missiles(h.Scene()).empty());
}

// The target lies at right angles to the launch heading, which forces a long turn. The angle
// between the headings of two successive frames is compared with what the turn rate allows in that
// frame's time.
TEST_F(PropsTest, AMissileClimbsThenTurnsNoFasterThanItsLimit) {
  Zombie* target = Spawn({20, 0, 0});
  Missile* m = Launch(h.Scene(), props_test::kYard + glm::vec3(0, 1, 0), {0, 0, 1}, &target->transform());
  // The handle turns false once the missile is gone, which ends the loop before a dead missile is
  // read.
  engine::Handle<Missile> flying(m);
  glm::vec3 before = m->transform().Forward();
  float maxExcess = 0;
  for (int frame = 0; frame < 60 && flying; ++frame) {
    h.RunFrames(1);
    if (!flying) break;
    const glm::vec3 now = flying->transform().Forward();
    // The rate is read after the frame, because it can change in flight. At 160 degrees a second a
    // 0.01 s frame allows 1.6 degrees.
    maxExcess = std::max(maxExcess, engine::math::Angle(before, now) - flying->TurnRate() * engine::Time::DeltaTime());
    before = now;
    // The climb is checked up to one frame short of 0.5 s, so the frame where it gives way to
    // homing can't fail the test.
    if (flying->LifeTime() < 0.5f - 0.011f) {
      EXPECT_GT(now.y, 0) << "it climbs first";
    }
  }
  EXPECT_LE(maxExcess, 0.01f);
  EXPECT_FLOAT_EQ(Missile::kLaunchVelocity * 120 / 30, 160) << "the launch speed turns 160 degrees a second";
}

// From the struck zombie, the others stand 1 and 1.9 units away inside the blast, and 2.6 and 3
// units away outside it. None stands right at the two-unit edge, where small movements would
// decide the result.
TEST_F(PropsTest, AMissileBlastKillsEveryZombieWithinTwoUnits) {
  Zombie* hit = Spawn({0, 0, 8});
  const auto inside = Hold({hit, Spawn({1, 0, 8}), Spawn({0, 0, 9.9f})});
  const auto outside = Hold({Spawn({2.6f, 0, 8}), Spawn({0, 0, 11})});
  // The missile starts on top of its target, so three frames are enough for the contact.
  engine::Handle<Missile> m(Launch(h.Scene(), props_test::kYard + glm::vec3(0, 0.45f, 8), {0, 0, 1}, &hit->transform()));
  h.RunFrames(3);
  ASSERT_FALSE(m) << "it went off on touching its zombie";
  EXPECT_EQ(Alive(inside), 0);
  EXPECT_EQ(Alive(outside), 2);
}

TEST_F(PropsTest, AMissileThatFindsNothingExplodesAfterEightSeconds) {
  // High above the empty yard, heading for the world origin 500 units away.
  engine::Handle<Missile> m(Launch(h.Scene(), props_test::kYard + glm::vec3(0, 200, 0), {0, 1, 0}, nullptr));
  float last = 0;
  while (m) {
    // The age is read before the frame that may destroy the missile, so `last` ends as its age in
    // the last frame it outlived: within 0.02 s of the limit and not past it.
    last = m->LifeTime();
    h.RunFrames(1);
  }
  EXPECT_GT(last, 7.98f);
  EXPECT_LE(last, 8.0f);
}

}  // namespace
