// A zombie's death on the headless game scene: zombies from the shipped templates, killed by a
// car-tagged body driving into them or by a prop's Die.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "game/enemies/Zombie.h"
#include "game/flow/MainManager.h"
#include "game/flow/Money.h"
#include "game/services/haptics/VibrateHD.h"
#include "game/services/haptics/Vibrator.h"
#include "game/sound/AudioManager.h"
#include "tests/support/Harness.h"

namespace {

using testing_support::Harness;

// A seed whose first uniform draw makes the death a rag-doll (or not).
uint64_t SeedFor(bool ragDoll) {
  // Tries 1, 2, 3 and so on until the first draw falls on the wanted side of kRagDollChance. That
  // trial uses up the draw, so callers seed again with the result, directly before the death;
  // another draw in between would shift the sequence and could change the kind of body. The search
  // ends only if both outcomes are possible, so the chance must lie strictly between 0 and 1.
  for (uint64_t seed = 1;; ++seed) {
    engine::Random::Seed(seed);
    if ((engine::Random::Value() < Zombie::kRagDollChance) == ragDoll) return seed;
  }
}

// Lengths in milliseconds, in recorded order. Comparing the whole list checks the number of pulses
// as well as their strength.
std::vector<int64_t> PulseLengths() {
  std::vector<int64_t> out;
  for (const auto& p : Vibrator::Service().Pulses()) out.push_back(p.milliseconds);
  return out;
}

// Names come in the order in which Sound holds them, and the clown test compares that order
// exactly. Without an audio manager the list is empty.
std::vector<std::string> Playing(const AudioManager* audio) {
  std::vector<std::string> out;
  if (!audio) return out;
  for (const auto& [name, player] : audio->Sound)
    if (player->IsPlaying()) out.push_back(name);
  return out;
}

// Runs deaths in the real game level, with two sources of zombies. StageZombies gives those the
// session counts, for tests of counters, money and the end of the stage. Spawn places one under a
// separate stage object at x = -500, where whatever a death leaves can be found by name among the
// stage's children.
class ZombieDeath : public ::testing::Test {
 protected:
  ZombieDeath() : h(testing_support::OnScene("Game")) {
    VibrateHD::Reset();
    Vibrator::Service().ClearPulses();
    stage = h.Scene().CreateObject("Stage");
    stage->transform().SetPosition({-500, 0, 0});  // away from the level's stages
    h.RunFrames(1);
    h.AdvanceRealTime(0.5);  // out of the vibration spacing window of the clock's start
  }
  // The checks sit here rather than in the constructor because a fatal googletest assertion needs
  // a function returning void. More than two zombies are required because tests take the first and
  // second by index.
  void SetUp() override {
    session = MainManager::Instance();
    ASSERT_TRUE(session && session->GameScene && session->ObjZombies.size() > 2) << "the game scene sets up its level";
  }

  // The live zombies of the level's active stage.
  std::vector<Zombie*> StageZombies() {
    std::vector<Zombie*> out;
    for (const auto& z : session->ObjZombies) out.push_back(z.Get());
    return out;
  }

  // Returns null, with a failed expectation, if the template does not load, so callers assert on
  // the result. The zombie is not entered in the session's ObjZombies here.
  Zombie* Spawn(const std::string& model, const glm::vec3& position) {
    auto prototype = engine::Resources::Load("Prefabs/Other/Zombies/" + model);
    EXPECT_TRUE(prototype) << model;
    if (!prototype) return nullptr;
    engine::GameObject* object = prototype->Instantiate(h.Scene(), &stage->transform());
    // Set after parenting and in world space, so the stage's offset of -500 is not added to it.
    object->transform().SetPosition(position);
    return object->GetComponent<Zombie>();
  }

  // A car body: a box tagged "Car" on a kinematic rigid body, like the car's "Base".
  engine::GameObject* Car(const glm::vec3& position, const std::string& tag = "Car") {
    engine::GameObject* car = h.Scene().CreateObject("Car");
    car->SetTag(tag);
    car->transform().SetPosition(position);
    auto* body = car->AddComponent<engine::Rigidbody>();
    body->SetKinematic(true);
    auto* box = car->AddComponent<engine::BoxCollider>();
    // With the centre half a unit up, the box spans 0.5 to each side, 0.2 to 0.8 in height and 0.8
    // to front and back. A car at z = 2.4 therefore covers 1.6 to 3.2 and overlaps a zombie
    // standing at z = 2.
    box->SetSize({1, 0.6f, 1.6f});
    box->SetCenter({0, 0.5f, 0});
    return car;
  }

  // Objects directly under the stage with this name.
  std::vector<engine::GameObject*> StageChildren(const std::string& name) { return ChildrenNamed(*stage, name); }

  // Looks at direct children only and skips those already marked for destruction, which may still
  // be attached until the frame ends.
  static std::vector<engine::GameObject*> ChildrenNamed(const engine::GameObject& parent, const std::string& name) {
    std::vector<engine::GameObject*> out;
    for (int i = 0; i < parent.ChildCount(); ++i)
      if (parent.Child(i)->Name() == name && !parent.Child(i)->IsDestroying()) out.push_back(parent.Child(i));
    return out;
  }

  Harness h;
  engine::GameObject* stage = nullptr;
  MainManager* session = nullptr;
};

TEST(ZombieNames, TheMostSpecificModelNameInAnObjectNameWins) {
  // A model name may sit anywhere in the object's name, and the longest known one is taken.
  // "Anim_JS_jiangshi02_4(Clone)" must not stop at the plainer 02 model, while an unknown variant
  // such as 01_9 falls back to 01. With no known model in the name the answer is empty.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Anim_JS_jiangshi01", "Anim_JS_jiangshi01"},
      {"Anim_JS_jiangshi01_3", "Anim_JS_jiangshi01_3"},
      {"Anim_JS_jiangshi02_4(Clone)", "Anim_JS_jiangshi02_4"},
      {"Zombie Anim_JS_jiangshi02_2 of group 3", "Anim_JS_jiangshi02_2"},
      {"Anim_JS_jiangshi_xiaocou02", "Anim_JS_jiangshi_xiaocou02"},
      {"Anim_JS_jiangshi01_9", "Anim_JS_jiangshi01"},
      {"Anim_JS_jiangshi", ""},
      {"Zombie", ""},
  };
  for (const auto& [object, model] : cases) EXPECT_EQ(Zombie::ModelName(object), model) << object;
}

TEST(ZombieNames, EachStockDeathEffectBurstsIntoItsOwnBody) {
  EXPECT_EQ(Zombie::ExplodeBodyFor("Effect_SiWang_PuTong_DangGe_A_01"), "ExplodeZombie1");
  EXPECT_EQ(Zombie::ExplodeBodyFor("Effect_SiWang_PuTong_DangGe_A_02"), "ExplodeZombie2");
  EXPECT_EQ(Zombie::ExplodeBodyFor("Effect_SiWang_XiaoChou_DangGe_A_01"), "ExplodeZombieClown");
  // This case matters because a death writes the body's name back into DieEff, as the clown test
  // shows; such a name must come through unchanged.
  EXPECT_EQ(Zombie::ExplodeBodyFor("ExplodeZombie2"), "ExplodeZombie2") << "any other name stands for itself";
}

TEST_F(ZombieDeath, RunOverByTheCarAZombieDiesOnceIsReportedAndDropsItsMoney) {
  ASSERT_TRUE(session->GameCar);
  Zombie* zombie = StageZombies()[0];
  // A handle turns false once the object is destroyed, while the raw zombie pointer must not be
  // used after the frame below.
  engine::Handle<engine::GameObject> zombieObject(&zombie->gameObject());
  zombie->money = 45;
  const size_t live = session->ObjZombies.size();
  // Read before the death, while the zombie still exists to be asked for its parent.
  engine::GameObject* crowd = zombie->gameObject().ParentObject();  // bodies and marks join it
  ASSERT_TRUE(crowd);
  const glm::vec3 carPosition = session->GameCar->transform().Position();
  // The death happens inside the next RunFrames, through the contact with the car, so the seed is
  // set before that frame.
  engine::Random::Seed(SeedFor(false));
  zombie->transform().SetPosition(carPosition + glm::vec3(0, 0, 0.4f));
  h.RunFrames(1);

  ASSERT_FALSE(zombieObject) << "the session removes the dead zombie at the end of the frame";
  EXPECT_EQ(session->ObjZombies.size(), live - 1);
  EXPECT_EQ(session->ClearZombieCount, 1);
  EXPECT_FALSE(session->IsStopGame);
  // Fatal, because the first entry is read on the next line.
  ASSERT_EQ(session->ZombieDieEffs.size(), 1u);
  engine::GameObject* body = session->ZombieDieEffs[0].Get();
  ASSERT_TRUE(body);
  EXPECT_TRUE(body->Name() == "ExplodeZombie1" || body->Name() == "ExplodeZombie2") << body->Name();
  EXPECT_EQ(body->transform().Parent(), &crowd->transform());
  EXPECT_TRUE(body->transform().Find("Effect_SiWang_PuTong_DangGe_A_01") || body->transform().Find("Effect_SiWang_PuTong_DangGe_A_02"));
  EXPECT_EQ(ChildrenNamed(*crowd, "Effect_SiWang_DiMian_B_01").size(), 1u);
  EXPECT_EQ(PulseLengths(), std::vector<int64_t>{50});
  const auto sounds = Playing(AudioManager::Instance());
  ASSERT_EQ(sounds.size(), 1u);
  // A prefix test: the sound has several numbered variants and any of them will do.
  EXPECT_EQ(sounds[0].rfind("僵尸被撞 (", 0), 0u) << sounds[0];

  // The car drives off; the coins come out where the zombie died.
  session->GameCar->transform().SetPosition(carPosition + glm::vec3(20, 0, 20));
  // The coins appear between about 1.7 s and 1.9 s after the death. Both checks are needed: the
  // first fails if they come early, the second if they come late.
  h.AdvanceGameTime(1.7);
  EXPECT_TRUE(session->GameScene->GetComponentsInChildren<Money>().empty());
  h.AdvanceGameTime(0.2);
  const auto drops = session->GameScene->GetComponentsInChildren<Money>();
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops[0]->moneyNum, 45);
  EXPECT_EQ(drops[0]->zomType, ZombieType::ZombieNormal);
  // The drop uses the place of death, although the zombie itself was destroyed long before.
  EXPECT_NEAR(glm::distance(drops[0]->transform().Position(), carPosition + glm::vec3(0, 0, 0.4f)), 0, 1e-3);
  EXPECT_EQ(PulseLengths(), std::vector<int64_t>{50}) << "one death, one pulse";
}

TEST_F(ZombieDeath, FifteenKillsInASecondLeaveTheTenNewestBodies) {
  const std::vector<Zombie*> zombies = StageZombies();
  // One more than the fifteen killed, so a live zombie remains and the stage does not end halfway.
  ASSERT_GE(zombies.size(), 16u);
  std::vector<engine::Handle<engine::GameObject>> bodies;
  for (int i = 0; i < 15; ++i) {
    Zombie* zombie = zombies[static_cast<size_t>(i)];
    zombie->Die(zombie->transform().Position() + glm::vec3(0, 0, -1));
    ASSERT_FALSE(session->ZombieDieEffs.empty());
    // The newest body is at the back of the list. Handles are kept because the oldest bodies are
    // destroyed while the loop is still running.
    bodies.push_back(session->ZombieDieEffs.back());
    // Fifteen steps add up to one second, far less than the 4 s a body lasts, so any body missing
    // at the end was removed by the limit and not by age.
    h.AdvanceGameTime(1.0 / 15);
  }
  EXPECT_EQ(session->ZombieDieEffs.size(), 10u);
  // Bodies 0 to 4 are gone and 5 to 14 remain, which makes ten and shows that the oldest go first.
  for (size_t i = 0; i < bodies.size(); ++i) EXPECT_EQ(static_cast<bool>(bodies[i]), i >= 5) << "body " << i;
  EXPECT_EQ(session->ClearZombieCount, 15);
}

TEST_F(ZombieDeath, ACarTouchingItAgainDoesNotKillItTwice) {
  Zombie* zombie = Spawn("Anim_JS_jiangshi01", {-497, 0, 2});
  ASSERT_TRUE(zombie);
  h.RunFrames(2);
  engine::Random::Seed(SeedFor(false));
  engine::GameObject* car = Car({-497, 0, 2.4f});
  h.RunFrames(2);
  EXPECT_FALSE(zombie->GetComponent<engine::CapsuleCollider>()->Enabled()) << "the collider is off after the first touch";
  EXPECT_EQ(StageChildren("ExplodeZombie1").size(), 1u);

  // Vibration spacing is measured in real time, so some is let pass; otherwise a wrongly repeated
  // pulse could be hidden by it.
  h.AdvanceRealTime(0.3);
  // Seven units to the side ends the contact, so the return three frames later is a new touch and
  // not the old one continuing.
  car->transform().SetPosition({-490, 0, 2});
  h.RunFrames(3);
  car->transform().SetPosition({-497, 0, 2.4f});
  h.RunFrames(3);
  EXPECT_EQ(PulseLengths(), std::vector<int64_t>{50});
  EXPECT_EQ(StageChildren("ExplodeZombie1").size(), 1u);
}

// A flagged zombie dying last does not end the stage: its clown joins the live zombies, shows
// itself a second later, and the stage ends when the clown dies.
TEST_F(ZombieDeath, AStagesLastZombieLeavingAClownEndsOnlyWithTheClown) {
  for (bool leavesClown : {true, false}) {
    SCOPED_TRACE(leavesClown ? "leaves a clown" : "plain");
    h.Relaunch();  // a fresh level for each case
    h.RunFrames(1);
    // Fetched again because the relaunch builds a new level; the fixture's session and stage
    // belong to the earlier one and are not used in this test.
    MainManager* m = MainManager::Instance();
    ASSERT_TRUE(m && m->ObjZombies.size() > 1);
    Zombie* last = m->ObjZombies.back().Get();
    // The other zombies stay in the scene but are no longer counted, so this one's death decides
    // whether the stage ends.
    m->ObjZombies = {engine::Handle<Zombie>(last)};  // the stage's last zombie
    last->canCreateClown = leavesClown;
    last->Die(last->transform().Position());
    // Read straight after Die with no frame between: the clown has to be in the live list before
    // the session looks whether the list is empty.
    EXPECT_EQ(m->IsStopGame, !leavesClown);
    if (!leavesClown) {
      EXPECT_TRUE(m->ObjZombies.empty());
      continue;
    }
    ASSERT_EQ(m->ObjZombies.size(), 1u);
    Zombie* clown = m->ObjZombies.front().Get();
    EXPECT_EQ(clown->zombieType, ZombieType::ZombieClown);
    EXPECT_EQ(clown->Money(), m->ZombieClownMoney);
    EXPECT_FALSE(clown->gameObject().ActiveSelf()) << "hidden behind its appearance effect";
    // Just over the one second for which the clown stays hidden.
    h.AdvanceGameTime(1.1);
    EXPECT_TRUE(clown->gameObject().ActiveSelf());
    EXPECT_FALSE(m->IsStopGame);
    h.AdvanceGameTime(1.1);  // past the clown's own first second
    clown->Die(clown->transform().Position());
    EXPECT_TRUE(m->IsStopGame);
  }
}

TEST_F(ZombieDeath, OnlyTheCarsBodyKills) {
  Zombie* zombie = Spawn("Anim_JS_jiangshi02", {-497, 0, 2});
  ASSERT_TRUE(zombie);
  // Same box and same place as the car that kills in the repeated-touch test, so the tag is the
  // only difference.
  Car({-497, 0, 2.4f}, "CarWheel");
  h.RunFrames(3);
  EXPECT_TRUE(zombie->GetComponent<engine::CapsuleCollider>()->Enabled());
  EXPECT_TRUE(PulseLengths().empty());
  // The wheel is created at the scene's root, so the stage's single child is the zombie itself.
  EXPECT_EQ(stage->ChildCount(), 1);
}

// What a kill leaves behind (a burst body's pieces or a rag-doll, on the layer "Debris") never
// knocks the car: no contact changes its speed or steering.
TEST_F(ZombieDeath, TheBodiesAKillLeavesNeverKnockTheCar) {
  for (bool ragDoll : {false, true}) {
    SCOPED_TRACE(ragDoll ? "rag-doll" : "burst body");
    // The level's own car rather than the fixture's kinematic box, which could not be pushed and
    // would prove nothing here.
    engine::GameObject* car = session->GameCar.Get();
    ASSERT_TRUE(car);
    auto* body = car->GetComponent<engine::Rigidbody>();
    ASSERT_TRUE(body);
    const glm::vec3 parked = car->transform().Position();
    const glm::vec3 ahead = car->transform().Forward();
    // The zombie stands 1.3 ahead of the car and the hit point given below is 2.5 ahead, so the
    // blow comes from the far side and drives the remains 1.2 back towards the car.
    Zombie* zombie = Spawn("Anim_JS_jiangshi02", parked + ahead * 1.3f);
    ASSERT_TRUE(zombie);
    h.RunFrames(1);
    engine::Random::Seed(SeedFor(ragDoll));
    zombie->Die(parked + ahead * 2.5f);  // the blow throws the body back onto the car
    // Time for the pieces to reach the car. The limits that follow leave room for the car settling
    // on its suspension or the ground, not for a knock.
    h.RunFrames(45);
    EXPECT_LT(glm::length(body->Velocity()), 0.05f);
    EXPECT_LT(glm::length(body->AngularVelocity()), 0.05f);
    EXPECT_LT(glm::distance(car->transform().Position(), parked), 0.02f);
    EXPECT_GT(glm::dot(car->transform().Forward(), ahead), 0.9999f);
  }
}

TEST_F(ZombieDeath, BurstBodiesFlyApartFromJustAboveTheHitPointAndEndOnTime) {
  Zombie* zombie = Spawn("Anim_JS_jiangshi02_3", {-497, 0, 2});
  ASSERT_TRUE(zombie);
  h.RunFrames(1);
  const glm::vec3 hit{-497, 0, 0};
  engine::Random::Seed(SeedFor(false));
  zombie->Die(hit);

  const auto bodies = StageChildren("ExplodeZombie2");
  ASSERT_EQ(bodies.size(), 1u);
  EXPECT_EQ(bodies[0]->transform().Position(), glm::vec3(-497, 0, 2));
  const auto pieces = bodies[0]->GetComponentsInChildren<engine::Rigidbody>();
  ASSERT_GT(pieces.size(), 3u);
  for (engine::Rigidbody* piece : pieces) {
    // The push starts one unit above the hit point, so pieces lower than that are driven downwards
    // and higher ones upwards.
    const glm::vec3 away = glm::normalize(piece->transform().Position() - (hit + glm::vec3(0, 1, 0)));
    const glm::vec3 v = piece->Velocity();
    // Each piece gets the same impulse of 8, so speed is 8 divided by mass: a piece of mass 2
    // would leave at 4. The velocities are read before any frame runs, while gravity and contacts
    // have not yet altered them.
    EXPECT_NEAR(glm::length(v), 8 / piece->Mass(), 1e-3) << piece->gameObject().Name();
    EXPECT_GT(glm::dot(glm::normalize(v), away), 0.999f) << piece->gameObject().Name();
  }
  const auto marks = StageChildren("Effect_SiWang_DiMian_B_01");
  ASSERT_EQ(marks.size(), 1u);
  // The mark lies 0.35 above the zombie's feet.
  EXPECT_EQ(marks[0]->transform().Position(), glm::vec3(-497, 0.35f, 2));

  engine::Handle<engine::GameObject> body(bodies[0]), mark(marks[0]);
  // The checks come at about 3.4, 3.6 and 4.1 s, so they bracket the end of the mark at 3.5 s and
  // then pass the end of the body at 4 s.
  h.AdvanceGameTime(3.4);
  EXPECT_TRUE(mark && body);
  h.AdvanceGameTime(0.2);
  EXPECT_FALSE(mark) << "the ground mark lasts 3.5 s";
  EXPECT_TRUE(body);
  h.AdvanceGameTime(0.5);
  EXPECT_FALSE(body) << "the body and its effect last 4 s";
}

TEST_F(ZombieDeath, ARagDollIsTheBodyOfTheMostSpecificModelPushedFromTheHit) {
  Zombie* zombie = Spawn("Anim_JS_jiangshi01_3", {-497, 0, 2});
  ASSERT_TRUE(zombie);
  // The body is chosen from the object's name, so the rest of the test depends on the instance
  // keeping the template's name unaltered.
  ASSERT_EQ(zombie->gameObject().Name(), "Anim_JS_jiangshi01_3");
  h.RunFrames(1);
  const glm::vec3 hit{-495, 0.2f, 2};
  engine::Random::Seed(SeedFor(true));
  zombie->Die(hit);

  EXPECT_TRUE(StageChildren("Anim_JS_jiangshi01").empty()) << "not the plainer model's body";
  const auto bodies = StageChildren("Anim_JS_jiangshi01_3");
  ASSERT_EQ(bodies.size(), 2u) << "the zombie and its rag-doll";
  // The zombie and its rag-doll bear the same name, so the rag-doll is picked as the one that is
  // not the zombie's own object.
  engine::GameObject* ragDoll = bodies[0] == &zombie->gameObject() ? bodies[1] : bodies[0];
  EXPECT_EQ(zombie->DieEff, "Anim_JS_jiangshi01_3");
  EXPECT_EQ(ragDoll->transform().Position(), glm::vec3(-497, 0, 2));
  EXPECT_EQ(ragDoll->transform().LocalScale(), glm::vec3(1.5f));
  ASSERT_TRUE(ragDoll->transform().Find("Effect_SiWang_PuTong_DangGe_A_01"));

  engine::Transform* pelvis = ragDoll->transform().Find("Bip001/Bip001 Pelvis");
  ASSERT_TRUE(pelvis);
  auto* pelvisBody = pelvis->gameObject().GetComponent<engine::Rigidbody>();
  // Here the unit of height is added to the direction, which tilts the push upwards; for burst
  // bodies it is added to the hit point, which tilts it down. The hit lies 2 units away on the +x
  // side, so the rag-doll is thrown towards -x.
  const glm::vec3 wanted = glm::normalize(pelvis->Position() - hit + glm::vec3(0, 1, 0));
  // An impulse of 200 on the pelvis, again divided by that body's mass; the check is made before a
  // frame can change the speed.
  EXPECT_NEAR(glm::length(pelvisBody->Velocity()), 200 / pelvisBody->Mass(), 1e-2);
  EXPECT_GT(glm::dot(glm::normalize(pelvisBody->Velocity()), wanted), 0.999f);
}

TEST_F(ZombieDeath, WithoutADeathEffectThereIsNoBodyButTheKillStillCounts) {
  Zombie* zombie = Spawn("Anim_JS_jiangshi01_2", {-497, 0, 2});
  ASSERT_TRUE(zombie);
  // An empty name means there is nothing to show. The collider, the pulse and the sound must not
  // depend on it, which is what the checks after the death establish.
  zombie->DieEff.clear();
  h.RunFrames(1);
  zombie->Die({-497, 0, 0});
  EXPECT_EQ(stage->ChildCount(), 1) << "nothing but the zombie";
  EXPECT_FALSE(zombie->GetComponent<engine::CapsuleCollider>()->Enabled());
  EXPECT_EQ(PulseLengths(), std::vector<int64_t>{50});
  EXPECT_EQ(Playing(AudioManager::Instance()).size(), 1u);
}

TEST_F(ZombieDeath, ObstaclesAndUntypedZombiesDoNotDie) {
  // Die must return before it changes anything for these two types: the collider stays on and
  // DieEff keeps its effect name, where a real death would replace it.
  for (ZombieType type : {ZombieType::None, ZombieType::ZombieObstacle}) {
    Zombie* zombie = Spawn("Anim_JS_jiangshi01_4", {-497, 0, 2});
    ASSERT_TRUE(zombie);
    zombie->zombieType = type;
    h.RunFrames(1);
    zombie->Die({-497, 0, 0});
    EXPECT_TRUE(zombie->GetComponent<engine::CapsuleCollider>()->Enabled());
    EXPECT_EQ(zombie->DieEff, "Effect_SiWang_PuTong_DangGe_A_01");
    // Destroyed and given a frame to go, so that the next type starts on an empty stage and the
    // final child count of 0 covers both.
    h.Scene().Destroy(&zombie->gameObject());
    h.RunFrames(1);
  }
  EXPECT_EQ(stage->ChildCount(), 0) << "no body or effect";
  EXPECT_TRUE(PulseLengths().empty());
  EXPECT_TRUE(Playing(AudioManager::Instance()).empty());
}

TEST_F(ZombieDeath, AClownDiesWithBothCollidersOffAMediumPulseAndItsOwnSound) {
  // Built the way clown templates are: a character collider to walk with and a trigger capsule.
  engine::GameObject* object = h.Scene().CreateObject("Anim_JS_jiangshi_xiaocou02", &stage->transform());
  object->transform().SetPosition({-497, 0, 2});
  auto* clown = object->AddComponent<Zombie>();
  clown->zombieType = ZombieType::ZombieClown;
  // The clown's own effect, which selects the ExplodeZombieClown body; the ordinary effects lead
  // to other bodies.
  clown->DieEff = "Effect_SiWang_XiaoChou_DangGe_A_01";
  auto* walker = object->AddComponent<engine::CharacterController>();
  auto* capsule = object->AddComponent<engine::CapsuleCollider>();
  capsule->SetTrigger(true);
  const int clownsBefore = session->ClearClownCount;
  h.RunFrames(1);
  engine::Random::Seed(SeedFor(false));
  clown->Die({-497, 0, 0});

  // Both have to go off: if either stayed on, the dead clown could still be touched or stand in
  // the way.
  EXPECT_FALSE(walker->Enabled());
  EXPECT_FALSE(capsule->Enabled());
  EXPECT_EQ(session->ClearClownCount, clownsBefore + 1);
  EXPECT_EQ(StageChildren("ExplodeZombieClown").size(), 1u);
  EXPECT_EQ(clown->DieEff, "ExplodeZombieClown");
  // An ordinary zombie gives 50, so the length shows that the clown's stronger pulse was used, and
  // used once.
  EXPECT_EQ(PulseLengths(), std::vector<int64_t>{80});
  // Its own death sound, and the whoosh of its head setting off for the clown counter.
  EXPECT_EQ(Playing(AudioManager::Instance()), (std::vector<std::string>{"小丑僵尸死亡特效", "clownhead"}));
}

TEST_F(ZombieDeath, AZombieThatFallsOutOfTheWorldGoesWithoutEffectsSoundOrPulse) {
  Zombie* zombie = StageZombies()[1];
  // Money is set so that the last check means something: a normal death would turn it into coins.
  zombie->money = 30;
  engine::Handle<engine::GameObject> zombieObject(&zombie->gameObject());
  const size_t live = session->ObjZombies.size();
  engine::GameObject* crowd = zombie->gameObject().ParentObject();
  ASSERT_TRUE(crowd);
  // Counted beforehand, because a body, effect or mark would join this same parent. One child
  // fewer means that the zombie left and nothing replaced it.
  const int children = crowd->ChildCount();
  zombie->transform().SetPosition({zombie->transform().Position().x, -99.9f, 0});
  h.RunFrames(2);
  ASSERT_TRUE(zombieObject) << "above -100 it is still in the world";
  // The limit itself already counts as out of the world: -99.9 survives two frames, and -100 is
  // gone after one.
  zombie->transform().SetPosition({zombie->transform().Position().x, -100, 0});
  h.RunFrames(1);
  EXPECT_FALSE(zombieObject);
  EXPECT_EQ(session->ObjZombies.size(), live - 1);
  EXPECT_TRUE(session->ZombieDieEffs.empty());
  EXPECT_EQ(crowd->ChildCount(), children - 1) << "no body, effect or mark";
  EXPECT_TRUE(PulseLengths().empty());
  EXPECT_TRUE(Playing(AudioManager::Instance()).empty());
  // Longer than the 1.9 s within which an ordinary death has dropped its coins, so a late drop
  // would be noticed.
  h.AdvanceGameTime(2);
  EXPECT_TRUE(session->GameScene->GetComponentsInChildren<Money>().empty()) << "and no money";
}

}  // namespace
