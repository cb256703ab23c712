// Trigger-enter events: once per pair per contact, the engine's rule for which pairs count,
// delivery to both sides (and to a rigid body's object), and callbacks that destroy things.
#include "tests/physics/PhysicsFixture.h"

using engine::GameObject;
using engine::PhysicsLayers;
using Names = std::vector<std::string>;

namespace {

// The car carries the only rigid body in the helpers' scenes, so zombie pairs count through the
// car's side. Contact is needed in X from both shapes: the car's half width 1 plus the capsule
// radius 0.3 means they overlap while their centres are less than 1.3 apart.
class TriggerTest : public PhysicsTest {
 protected:
  // A kinematic box trigger, 2 wide in X, like the car's.
  GameObject* Car(const glm::vec3& position) {
    GameObject* car = Object("Car", position, nullptr, "Car");
    AddBox(car, {2, 1, 4}, true);
    AddBody(car, true);
    return car;
  }
  // Capsule triggers every 3 units along X from x = 0 (no rigid body).
  std::vector<GameObject*> Zombies(int count) {
    std::vector<GameObject*> row;
    for (int i = 0; i < count; ++i) {
      // With 3 units between zombies and 2.6 units of travel in contact with each, the car leaves
      // one before it reaches the next.
      GameObject* z = Object("Zombie" + std::to_string(i), {3.0f * i, 1, 0}, nullptr, "Zombie");
      AddCapsule(z, 0.3f, 1.8f, true);
      z->AddComponent<TriggerLog>();
      row.push_back(z);
    }
    return row;
  }
  // Drives `car` along X by `dx` per frame, as game code does.
  void Drive(GameObject* car, float dx, int frames) {
    for (int i = 0; i < frames; ++i) {
      // The transform is changed before the step so that the same step already sees the car at its
      // new place.
      car->transform().Translate({dx, 0, 0}, engine::Space::World);
      Step();
    }
  }
};

TEST_F(TriggerTest, BoxDrivenThroughRowOfCapsulesEntersEachEnabledOneOnce) {
  GameObject* car = Car({-4, 1, 0});
  auto* carLog = car->AddComponent<TriggerLog>();
  std::vector<GameObject*> row = Zombies(5);
  // The disabled capsule stays in the row, so the car passes through it and both logs must show
  // nothing for that pair.
  row[2]->GetComponent<engine::Collider>()->SetEnabled(false);
  // Each capsule is overlapped for about 2.6 / 0.2 = 13 steps, so an event repeated on every step
  // of contact would show up as extra names.
  Drive(car, 0.2f, 100);  // x from -4 to 16, slowly enough to stay in each capsule for many steps
  EXPECT_EQ(carLog->entered, (Names{"Zombie0", "Zombie1", "Zombie3", "Zombie4"}));
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(row[static_cast<size_t>(i)]->GetComponent<TriggerLog>()->entered, i == 2 ? Names{} : Names{"Car"}) << i;
}

TEST_F(TriggerTest, LeavingAndComingBackGivesANewEvent) {
  GameObject* car = Car({-3, 1, 0});
  auto* log = Zombies(1)[0]->GetComponent<TriggerLog>();
  // Twelve moves of 0.25 take the car from x = -3 to 0, right over the capsule, and the way back
  // leaves them 1.7 apart. The count must not change on leaving, only on the second entry.
  Drive(car, 0.25f, 12);  // into the capsule
  EXPECT_EQ(log->entered.size(), 1u);
  Drive(car, -0.25f, 12);  // out again
  EXPECT_EQ(log->entered.size(), 1u);
  Drive(car, 0.25f, 12);
  EXPECT_EQ(log->entered.size(), 2u);
}

TEST_F(TriggerTest, DisablingEndsTheContactAndEnablingAgainStartsANewOne) {
  struct Case {
    const char* name;
    std::function<void(GameObject*, bool)> set;
    int stepsOff;
  };
  const auto enabledFlag = [](GameObject* z, bool on) { z->GetComponent<engine::Collider>()->SetEnabled(on); };
  const auto activeFlag = [](GameObject* z, bool on) { z->SetActive(on); };
  // The last case runs no step between off and on, so the physics step never sees the collider
  // disabled; the change itself must end the old contact.
  const Case cases[] = {
      {"collider enabled flag", enabledFlag, 3},
      {"object active flag", activeFlag, 3},
      {"collider off and on between two steps", enabledFlag, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* car = Car({0, 1, 0});
    GameObject* zombie = Zombies(1)[0];
    auto* log = zombie->GetComponent<TriggerLog>();
    Step();
    EXPECT_EQ(log->entered.size(), 1u);
    c.set(zombie, false);
    Step(c.stepsOff);
    c.set(zombie, true);
    // Enabling again sends nothing by itself: the new event comes from a step.
    EXPECT_EQ(log->entered.size(), 1u);
    Step(2);
    EXPECT_EQ(log->entered.size(), 2u);
    // Both objects go before the next case, and the step completes it, so that no old car or
    // zombie adds events.
    scene().Destroy(car);
    scene().Destroy(zombie);
    Step();
  }
}

TEST_F(TriggerTest, CallbacksMayDestroyEitherObject) {
  struct Case {
    const char* name;
    bool zombieDestroysItself;
    bool carDestroysZombie;
    bool zombieDestroysCar;
    Names carHears;
    int zombiesHear;
  };
  const Case cases[] = {
      {"zombie destroys itself", true, false, false, {"Zombie0", "Zombie1"}, 2},
      // The car hears first (it was made first); a zombie being destroyed hears nothing more.
      {"car destroys the zombie", false, true, false, {"Zombie0", "Zombie1"}, 0},
      {"zombie destroys the car", false, false, true, {"Zombie0"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* car = Car({-2.5f, 1, 0});
    // The handle turns false once the car is destroyed, which ends the drive loop before the raw
    // pointer is used again.
    engine::Handle<GameObject> carAlive(car);
    Names carHeard;
    int zombiesHeard = 0;
    car->AddComponent<TriggerLog>()->onEnter = [&](engine::Collider& zombie) {
      carHeard.push_back(zombie.gameObject().Name());
      if (c.carDestroysZombie) scene().Destroy(&zombie.gameObject());
    };
    for (GameObject* z : Zombies(2)) {
      // z is copied because the loop variable changes, while the counters and the case are
      // captured by reference and outlive the steps that run the callbacks.
      z->GetComponent<TriggerLog>()->onEnter = [&, z](engine::Collider& other) {
        ++zombiesHeard;
        if (c.zombieDestroysItself) scene().Destroy(z);
        if (c.zombieDestroysCar) scene().Destroy(&other.gameObject());
      };
    }
    // Forty moves of 0.2 take the car from x = -2.5 to 5.5, past the zombies at 0 and 3. It is in
    // contact with Zombie0 from about x = -1.3 and with Zombie1 from about 1.7.
    for (int i = 0; i < 40 && carAlive; ++i) {
      car->transform().Translate({0.2f, 0, 0}, engine::Space::World);
      Step();
    }
    EXPECT_EQ(carHeard, c.carHears);
    EXPECT_EQ(zombiesHeard, c.zombiesHear);
    EXPECT_EQ(!carAlive, c.zombieDestroysCar);
    EXPECT_EQ(scene().Find("Zombie0") == nullptr, c.zombieDestroysItself || c.carDestroysZombie);
    // The next case makes objects with the same names and looks up Zombie0 by name, so nothing may
    // be left over.
    for (const auto& root : scene().Roots()) scene().Destroy(root.get());
    Step();
  }
}

// An event needs three things at once: a trigger on at least one side, a rigid body on at least
// one side, and shapes that really overlap. The body and the trigger may be on different sides, as
// with a static trigger and a kinematic solid.
TEST_F(TriggerTest, APairNeedsATriggerAndABodyOnOneSide) {
  enum Kind { kStatic, kKinematic, kDynamic };
  struct Case {
    const char* name;
    Kind a;
    bool aTrigger;
    Kind b;
    bool bTrigger;
    float gap;  // between the two once B has moved in; negative: overlap
    bool event;
    bool boxB = false;  // B a unit box instead of a sphere of radius 0.5
  };
  const Case cases[] = {
      {"static trigger, static solid", kStatic, true, kStatic, false, -0.2f, false},
      {"static trigger, static trigger", kStatic, true, kStatic, true, -0.2f, false},
      {"kinematic trigger, static solid", kKinematic, true, kStatic, false, -0.2f, true},
      {"static trigger, kinematic solid", kStatic, true, kKinematic, false, -0.2f, true},
      {"kinematic trigger, kinematic trigger", kKinematic, true, kKinematic, true, -0.2f, true},
      {"dynamic trigger, static trigger", kDynamic, true, kStatic, true, -0.2f, true},
      {"dynamic solid, static trigger", kDynamic, false, kStatic, true, -0.2f, true},
      {"kinematic solid, static solid", kKinematic, false, kStatic, false, -0.2f, false},
      {"dynamic solid, static solid", kDynamic, false, kStatic, false, -0.2f, false},
      // Bullet keeps contact points up to 0.02 apart; only overlaps count.
      {"kinematic trigger, static box, close but apart", kKinematic, true, kStatic, false, 0.01f, false, true},
      {"kinematic trigger, static box", kKinematic, true, kStatic, false, -0.01f, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto make = [this](const char* name, Kind kind, bool trigger, float x, bool box = false) {
      GameObject* o = Object(name, {x, 5, 0});
      if (box) AddBox(o, {1, 1, 1}, trigger);
      else AddSphere(o, 0.5f, trigger);
      // Gravity is switched off so that dynamic bodies stay at y = 5, level with the other object,
      // and only the planned gap decides the contact.
      if (kind != kStatic) AddBody(o, kind == kKinematic)->SetUseGravity(false);
      return o->AddComponent<TriggerLog>();
    };
    TriggerLog* a = make("A", c.a, c.aTrigger, 0);
    TriggerLog* b = make("B", c.b, c.bTrigger, 3, c.boxB);
    // B is moved in by its transform, as game code moves things.
    for (int i = 1; i <= 4; ++i) {
      // Both shapes reach 0.5 along X, so B ends at x = 1 + gap. For a gap of -0.2 that is 0.8, an
      // overlap of 0.2; B starts at x = 3, with 2 between the surfaces.
      b->transform().SetPosition({3 - (2 - c.gap) * i / 4, 5, 0});
      Step();
    }
    // Further steps without planned movement would show a repeated event for a pair already in
    // contact.
    Step(2);
    EXPECT_EQ(a->entered, c.event ? Names{"B"} : Names{});
    EXPECT_EQ(b->entered, c.event ? Names{"A"} : Names{});
    scene().Destroy(&a->gameObject());
    scene().Destroy(&b->gameObject());
    Step();
  }
}

TEST_F(TriggerTest, TheBodysObjectHearsAboutItsChildColliders) {
  GameObject* car = Object("Car", {0, 1, 0}, nullptr, "Car");
  AddBody(car, true);
  auto* carLog = car->AddComponent<TriggerLog>();
  // The position is in world space even with a parent, so the bumper's box covers z from 1.75 to
  // 2.25 and overlaps the capsule, which begins at 2.2.
  GameObject* bumper = Object("Bumper", {0, 1, 2}, car);
  AddBox(bumper, {2, 1, 0.5f}, true);
  auto* bumperLog = bumper->AddComponent<TriggerLog>();
  GameObject* zombie = Object("Zombie", {0, 1, 2.5f});
  AddCapsule(zombie, 0.3f, 1.8f, true);
  auto* zombieLog = zombie->AddComponent<TriggerLog>();
  Step();
  EXPECT_EQ(carLog->entered, Names{"Zombie"});
  EXPECT_EQ(bumperLog->entered, Names{"Zombie"});
  // The zombie is told of the collider it touched, so it hears Bumper and not the Car that owns
  // the body. The car, in turn, hears although its own object has no collider.
  ASSERT_EQ(zombieLog->entered, Names{"Bumper"});
}

TEST_F(TriggerTest, IgnoredLayersGiveNoEventsUntilTheyCollideAgain) {
  const int car = PhysicsLayers::NameToLayer("Car");
  const int zombie = PhysicsLayers::NameToLayer("Zombie");
  // Set with (car, zombie) and read back as (zombie, car) below: the order of the two layers does
  // not matter. The fixture's destructor restores the matrix for later tests.
  PhysicsLayers::IgnoreLayerCollision(car, zombie);
  EXPECT_TRUE(PhysicsLayers::GetIgnoreLayerCollision(zombie, car));
  EXPECT_FALSE(PhysicsLayers::GetIgnoreLayerCollision(zombie, zombie));
  Car({0, 1, 0});
  auto* log = Zombies(1)[0]->GetComponent<TriggerLog>();
  Step(3);
  EXPECT_TRUE(log->entered.empty());
  // The two already overlap and nothing moves, so the event has to come from the filter change
  // alone.
  PhysicsLayers::IgnoreLayerCollision(car, zombie, false);
  Step();
  EXPECT_EQ(log->entered, Names{"Car"});
}

TEST_F(TriggerTest, ChangingAnObjectsLayerRefiltersItsContacts) {
  PhysicsLayers::IgnoreLayerCollision(PhysicsLayers::NameToLayer("Car"), PhysicsLayers::NameToLayer("Zombie"));
  Car({0, 1, 0});
  GameObject* zombie = Zombies(1)[0];
  Step(2);
  EXPECT_TRUE(zombie->GetComponent<TriggerLog>()->entered.empty());
  // The matrix still ignores Car with Zombie; it is the object's new layer that lets the existing
  // overlap count.
  zombie->SetLayer(PhysicsLayers::NameToLayer("Default"));
  Step();
  EXPECT_EQ(zombie->GetComponent<TriggerLog>()->entered, Names{"Car"});
}

TEST_F(TriggerTest, StaticTriggersMovedIntoSleepingBodiesStillReport) {
  Ground();
  GameObject* crate = Object("Crate", {0, 0.5f, 0});
  AddBox(crate, {1, 1, 1});
  engine::Rigidbody* body = AddBody(crate);
  auto* log = crate->AddComponent<TriggerLog>();
  // The crate needs time at rest before it falls asleep. The assertion that follows guards the
  // test's premise, since an awake body would not exercise this case.
  Step(150);
  ASSERT_TRUE(body->IsSleeping());
  GameObject* mine = Object("Mine", {3, 0.5f, 0});
  AddSphere(mine, 0.5f, true);
  for (int i = 0; i < 12; ++i) {  // to x = 0.6, into the crate
    // The mine has no rigid body, so it is a static collider moved by its transform. It reaches
    // the crate's face at x = 0.5 once its centre is below 1.0, and the sleeping crate must still
    // hear it, once.
    mine->transform().Translate({-0.2f, 0, 0}, engine::Space::World);
    Step();
  }
  EXPECT_EQ(log->entered, Names{"Mine"});
}

}  // namespace
