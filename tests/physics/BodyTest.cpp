// Rigid bodies: compound bodies resting on static ground, transforms moved by the game,
// forces and explosions, constraints, sleeping, and keeping Bullet in step with the hierarchy.
#include "tests/physics/PhysicsFixture.h"

#include "engine/core/Math.h"

using engine::ForceMode;
using engine::GameObject;
using engine::Rigidbody;

namespace {

class BodyTest : public PhysicsTest {
 protected:
  // A crate: a 1 x 0.5 x 1 box on the body's object and a 0.5 cube on a child above it.
  GameObject* Crate(const glm::vec3& position) {
    GameObject* crate = Object("Crate", position);
    AddBody(crate, false, 2);
    AddBox(crate, {1, 0.5f, 1});
    // Object takes a world position, so the child gets the crate's position plus 0.5. The box
    // reaches up 0.25 and the cube reaches down 0.25, so they touch without overlapping. The child
    // gets no body of its own, which leaves one body with two colliders.
    GameObject* top = Object("Top", position + glm::vec3(0, 0.5f, 0), crate);
    AddBox(top, {0.5f, 0.5f, 0.5f});
    return crate;
  }
  // A floating body (no gravity) with a sphere of radius 0.5.
  Rigidbody* Ball(const glm::vec3& position, float mass = 1) {
    GameObject* ball = Object("Ball", position);
    AddSphere(ball, 0.5f);
    Rigidbody* rb = AddBody(ball, false, mass);
    rb->SetUseGravity(false);
    return rb;
  }
};

TEST_F(BodyTest, CompoundBodyFallsOntoStaticGroundAndRests) {
  Ground();
  GameObject* crate = Crate({0, 3, 0});
  // Falling from 3 to the rest height of 0.25 takes about 0.75 s, or 37 steps of 0.02 s, so 150
  // steps leave over two seconds to settle.
  Step(150);
  const glm::vec3 p = crate->transform().Position();
  EXPECT_NEAR(p.y, 0.25f, 0.02f);  // the lower box's bottom on the ground
  EXPECT_NEAR(p.x, 0, 1e-3f);
  EXPECT_NEAR(p.z, 0, 1e-3f);
  EXPECT_LT(engine::math::Angle(crate->transform().Rotation(), glm::quat(1, 0, 0, 0)), 0.5f);
  EXPECT_LT(glm::length(crate->GetComponent<Rigidbody>()->Velocity()), 0.01f);
  EXPECT_NEAR(crate->transform().Find("Top")->Position().y, p.y + 0.5f, 1e-5f);
}

TEST_F(BodyTest, MovingTheRootEachFrameMovesTheBodyWithoutJitter) {
  Ground();
  GameObject* crate = Crate({0, 0.3f, 0});
  Step(100);
  const float restY = crate->transform().Position().y;
  float x = 0;
  for (int frame = 0; frame < 60; ++frame) {
    x += 0.05f;
    // Only x comes from the test. y is read back from the transform, so the height the simulation
    // found is not overwritten and sinking or hopping would show.
    crate->transform().SetPosition({x, crate->transform().Position().y, 0});
    Step();
    const glm::vec3 p = crate->transform().Position();
    ASSERT_NEAR(p.x, x, 1e-3f) << frame;
    ASSERT_NEAR(p.y, restY, 2e-3f) << frame;
    ASSERT_LT(engine::math::Angle(crate->transform().Rotation(), glm::quat(1, 0, 0, 0)), 0.5f) << frame;
  }
}

TEST_F(BodyTest, ATeleportedBodyKeepsItsVelocity) {
  Rigidbody* rb = Ball({0, 0, 0});
  rb->SetVelocity({0, 0, 3});
  for (int frame = 1; frame <= 10; ++frame) {
    rb->transform().SetPosition(rb->transform().Position() + glm::vec3(1, 0, 0));
    Step();
  }
  // x comes from the ten moves alone and z from the velocity alone: 3 * 10 * 0.02 = 0.6. Each move
  // adds to the current position, so it carries along the z gained so far.
  EXPECT_NEAR(rb->transform().Position().x, 10, 1e-4f);
  EXPECT_NEAR(rb->transform().Position().z, 3 * 10 * engine::Time::kFixedStep, 1e-4f);
}

TEST_F(BodyTest, NestedDynamicBodiesEachKeepTheirOwnPose) {
  // A falling body with a child body thrown sideways: each moves by its own velocity.
  Rigidbody* parent = Ball({0, 10, 0});
  parent->SetUseGravity(true);
  GameObject* child = Object("Child", {0, 12, 0}, &parent->gameObject());
  AddSphere(child, 0.5f);
  Rigidbody* thrown = AddBody(child);
  thrown->SetUseGravity(false);
  thrown->SetVelocity({2, 0, 0});
  Step(20);
  const float t = 20 * engine::Time::kFixedStep;
  EXPECT_NEAR(child->transform().Position().x, 2 * t, 1e-3f);
  EXPECT_NEAR(child->transform().Position().y, 12, 1e-3f);
  // In t = 0.4 s a free fall covers 0.5 * 9.81 * 0.16 = 0.78. The factor 0.4 asks for only 0.63,
  // which leaves room for how the steps add up.
  EXPECT_LT(parent->transform().Position().y, 10 - 0.4f * 9.81f * t * t);
}

TEST_F(BodyTest, ForceModesChangeVelocityByTheirMeaning) {
  struct Case {
    const char* name;
    ForceMode mode;
    glm::vec3 input;
    glm::vec3 velocity;  // after one step, mass 2
  };
  const float dt = engine::Time::kFixedStep;
  const Case cases[] = {
      {"impulse", ForceMode::Impulse, {0, 0, 5}, {0, 0, 2.5f}},
      {"velocity change", ForceMode::VelocityChange, {0, 0, 5}, {0, 0, 5}},
      {"force over a step", ForceMode::Force, {100, 0, 0}, {100 / 2.0f * dt, 0, 0}},
      {"acceleration over a step", ForceMode::Acceleration, {0, -100, 0}, {0, -100 * dt, 0}},
      {"zero impulse", ForceMode::Impulse, {0, 0, 0}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rigidbody* rb = Ball({0, 0, 0}, 2);
    rb->AddForce(c.input, c.mode);
    // Force and Acceleration act over a step, so the velocity is read after one. With mass 2 a
    // force of 100 gives 100 / 2 * 0.02 = 1, while Acceleration and VelocityChange leave the mass
    // out.
    Step();
    EXPECT_NEAR(glm::distance(rb->Velocity(), c.velocity), 0, 1e-4f);
    EXPECT_LT(glm::length(rb->AngularVelocity()), 1e-6f);
    // The next case puts its ball at the same point, so this one must be gone by then or the two
    // would push each other apart.
    scene().Destroy(&rb->gameObject());
    Step();
  }
}

TEST_F(BodyTest, ExplosionsPushFromTheirCentreWithLinearFalloff) {
  struct Case {
    const char* name;
    glm::vec3 at;
    float radius;
    float upwards;
    glm::vec3 velocity;  // mass 1, impulse 10
  };
  // The push fades from 10 at distance 0 to nothing at the radius, measured to the nearest point
  // of the ball. For "below" that point is (4, -0.5, 0), 2.5 away, which gives 10 * (1 - 2.5 / 9)
  // = 7.2 upwards. A radius of 3.4 just misses the point 3.5 away.
  const Case cases[] = {
      {"beside", {0, 0, 0}, 9, 0, {10 * (1 - 3.5f / 9), 0, 0}},  // nearest point (3.5, 0, 0)
      {"below", {4, -3, 0}, 9, 0, {0, 10 * (1 - 2.5f / 9), 0}},
      {"out of reach", {0, 0, 0}, 3.4f, 0, {0, 0, 0}},
      {"at the centre: no direction", {4, 0, 0}, 9, 0, {0, 0, 0}},
      {"inside, off centre: no direction", {4.2f, 0.1f, 0}, 9, 0, {0, 0, 0}},
      {"at the centre, lifted", {4, 0, 0}, 9, 2, {0, 10, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rigidbody* rb = Ball({4, 0, 0});
    rb->AddExplosionForce(10, c.at, c.radius, c.upwards, ForceMode::Impulse);
    // No step is run first: an impulse changes the velocity at once.
    EXPECT_NEAR(glm::distance(rb->Velocity(), c.velocity), 0, 1e-4f);
    EXPECT_LT(glm::length(rb->AngularVelocity()), 1e-5f);
    scene().Destroy(&rb->gameObject());
    Step();
  }
}

TEST_F(BodyTest, ExplosionsOffTheCentreOfMassSpinTheBody) {
  GameObject* box = Object("Box", {0, 0, 0});
  AddBox(box, {2, 2, 2});
  Rigidbody* rb = AddBody(box);
  rb->SetUseGravity(false);
  // The nearest point is the edge at (1, 1, z); the push along -X there turns the box about +Z.
  rb->AddExplosionForce(10, {3, 1, 0}, 9, 0, ForceMode::Impulse);
  // The point is 2 away, so the push is 10 * (1 - 2 / 9) = 7.8. It acts 1 above the centre and
  // level with it in z, so it can turn the box about Z only.
  EXPECT_LT(rb->Velocity().x, 0);
  EXPECT_GT(rb->AngularVelocity().z, 0);
  EXPECT_NEAR(rb->AngularVelocity().x, 0, 1e-6f);
  EXPECT_NEAR(rb->AngularVelocity().y, 0, 1e-6f);
}

TEST_F(BodyTest, FrozenAxesHoldAgainstGravityAndSpin) {
  Rigidbody* rb = Ball({0, 5, 0});
  rb->SetUseGravity(true);
  rb->SetConstraints(engine::kFreezePositionY | engine::kFreezeRotation);
  // The impulse hits the top of the ball, 0.5 above its centre, and would spin it about Z if
  // rotation were free. With mass 1 it gives 3 units per second along x, so 0.6 after ten steps.
  rb->AddForceAtPosition({3, 0, 0}, {0, 5.5f, 0}, ForceMode::Impulse);
  Step(10);
  EXPECT_FLOAT_EQ(rb->transform().Position().y, 5);
  EXPECT_GT(rb->transform().Position().x, 0.5f);
  EXPECT_EQ(rb->transform().Rotation(), glm::quat(1, 0, 0, 0));
}

TEST_F(BodyTest, KinematicBodiesFollowTheirTargetsAndPushDynamicOnes) {
  Ground();
  GameObject* ball = Object("Ball", {0, 0.5f, 0});
  AddSphere(ball, 0.5f);
  AddBody(ball);
  GameObject* pusher = Object("Pusher", {-2, 0.5f, 0});
  AddBox(pusher, {1, 1, 1});
  Rigidbody* kinematic = AddBody(pusher, true);
  for (int i = 1; i <= 30; ++i) {
    // The box's front face starts at -1.5 and the ball's near side at -0.5, so at 0.1 a step they
    // meet after about ten steps. The face ends at 1.5.
    kinematic->MovePosition({-2 + 0.1f * i, 0.5f, 0});
    Step();
    ASSERT_NEAR(pusher->transform().Position().x, -2 + 0.1f * i, 1e-5f);
  }
  EXPECT_GT(ball->transform().Position().x, 0.5f);  // pushed ahead of the box's front face
  EXPECT_GT(ball->GetComponent<Rigidbody>()->Velocity().x, 0.5f);
}

// Moves asked while a step delivers its trigger events happen at the next step, for either kind.
TEST_F(BodyTest, AMoveAskedFromATriggerEventHappensAtTheNextStep) {
  const struct {
    const char* what;
    bool kinematic;
  } cases[] = {{"kinematic", true}, {"dynamic", false}};
  for (const auto& c : cases) {
    GameObject* post = Object("Post", {0, 0, 0});
    AddSphere(post, 0.5f, true);
    GameObject* o = Object("Visitor", {0.5f, 0, 0});
    AddSphere(o, 0.5f, true);
    Rigidbody* rb = AddBody(o, c.kinematic);
    rb->SetUseGravity(false);
    auto* log = o->AddComponent<TriggerLog>();
    log->onEnter = [rb](engine::Collider&) { rb->MovePosition({4, 0, 0}); };
    // The spheres overlap from the start, with centres 0.5 apart and radii of 0.5, so this step
    // delivers the enter event. The move asked there is checked after the next one.
    Step();
    ASSERT_EQ(log->entered, std::vector<std::string>{"Post"}) << c.what;
    Step();
    EXPECT_NEAR(glm::distance(o->transform().Position(), glm::vec3(4, 0, 0)), 0, 1e-5f) << c.what;
    // Both objects go before the next case: a leftover post would add a second "Post" to the new
    // visitor's log and break the exact comparison.
    scene().Destroy(o);
    scene().Destroy(post);
    Step();
  }
}

TEST_F(BodyTest, AKinematicBodyKeepsItsVelocityForWhenItTurnsDynamic) {
  Rigidbody* rb = Ball({0, 0, 0});
  rb->SetKinematic(true);
  rb->SetVelocity({2, 0, 0});
  // While kinematic, the body stores the velocity but does not move by it. Once dynamic it covers
  // 2 * 10 * 0.02 = 0.4.
  Step(5);
  EXPECT_EQ(rb->transform().Position(), glm::vec3(0, 0, 0));
  EXPECT_EQ(rb->Velocity(), glm::vec3(2, 0, 0));
  rb->SetKinematic(false);
  Step(10);
  EXPECT_NEAR(rb->transform().Position().x, 2 * 10 * engine::Time::kFixedStep, 1e-4f);
  EXPECT_NEAR(glm::distance(rb->Velocity(), glm::vec3(2, 0, 0)), 0, 1e-5f);
}

TEST_F(BodyTest, RestingBodiesFallAsleepAndForcesWakeThem) {
  Ground();
  GameObject* crate = Crate({0, 0.3f, 0});
  Rigidbody* rb = crate->GetComponent<Rigidbody>();
  Step(200);
  ASSERT_TRUE(rb->IsSleeping());
  rb->AddForce({0, 5, 0}, ForceMode::VelocityChange);
  // Checked before any step, so the force itself must wake the body. Five steps at a starting
  // speed of 5 then lift it from 0.25 to about 0.69.
  EXPECT_FALSE(rb->IsSleeping());
  Step(5);
  EXPECT_GT(crate->transform().Position().y, 0.5f);
  rb->Sleep();  // in mid-air: it stays there
  const glm::vec3 held = crate->transform().Position();
  Step(5);
  EXPECT_TRUE(rb->IsSleeping());
  EXPECT_EQ(crate->transform().Position(), held);
  rb->WakeUp();
  Step(5);
  // The crate was still rising at about 4 units per second when put to sleep. Being lower now
  // shows that waking does not bring that speed back.
  EXPECT_LT(crate->transform().Position().y, held.y);
}

TEST_F(BodyTest, HierarchyChangesRegroupColliders) {
  GameObject* car = Object("Car", {0, 0, 0});
  AddBox(car, {2, 1, 4});
  Rigidbody* rb = AddBody(car, true);
  GameObject* pickup = Object("Pickup", {5, 0, 0});
  auto* sphere = AddSphere(pickup, 0.5f, true);
  Step();
  EXPECT_EQ(sphere->AttachedRigidbody(), nullptr);

  pickup->transform().SetParent(&car->transform());
  Step();  // the step notices the new parent
  EXPECT_EQ(sphere->AttachedRigidbody(), rb);
  // Reparenting kept the pickup's world position, so it sits 5 to the side of the car and must
  // move with it to (5, 0, 10). The car's box reaches only 1 to each side, so the queries at x = 5
  // cannot hit it.
  car->transform().SetPosition({0, 0, 10});
  Step();
  ASSERT_EQ(world().OverlapSphere({5, 0, 10}, 0.1f).size(), 1u);
  EXPECT_TRUE(world().OverlapSphere({5, 0, 0}, 0.1f).empty());

  // Moved to another object of the same body, the pickup's collider takes its new place.
  GameObject* door = Object("Door", {0, 0, 12}, car);
  pickup->transform().SetParent(&door->transform(), false);  // local (5, 0, 0) under the door
  Step();
  EXPECT_EQ(world().OverlapSphere({5, 0, 12}, 0.1f).size(), 1u);
  EXPECT_TRUE(world().OverlapSphere({5, 0, 10}, 0.1f).empty());

  pickup->transform().SetParent(nullptr);
  pickup->transform().SetPosition({5, 0, 0});
  // Only the component is destroyed; the car and its box stay. The pickup was detached first, so
  // it is not part of the body that goes.
  scene().Destroy(rb);
  Step(2);
  EXPECT_EQ(sphere->AttachedRigidbody(), nullptr);
  EXPECT_EQ(car->GetComponent<engine::Collider>()->AttachedRigidbody(), nullptr);
  // Static now: a dynamic body added later makes the car fall.
  car->AddComponent<Rigidbody>();
  // There is no ground in this test, so ten steps of free fall drop the car by about 0.2. The
  // detached pickup must stay at 0.
  Step(10);
  EXPECT_LT(car->transform().Position().y, -0.1f);
  EXPECT_FLOAT_EQ(pickup->transform().Position().y, 0);
}

}  // namespace
