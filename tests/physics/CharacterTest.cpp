// Character controller: sliding along walls, standing on the ground, falling under gravity.
#include "tests/physics/PhysicsFixture.h"

#include "engine/physics/CharacterController.h"

using engine::CharacterController;
using engine::GameObject;

namespace {

// Moves its object's controller with a set velocity every physics step, as game code would.
class Mover : public engine::Component {
 public:
  glm::vec3 velocity{0.0f};
  void FixedUpdate() override {
    GetComponent<CharacterController>()->Move(velocity * engine::Time::DeltaTime());
  }
};

class CharacterTest : public PhysicsTest {
 protected:
  // A controller with radius 0.5 and height 2 whose feet are at `feet`.
  CharacterController* Walker(const glm::vec3& feet) {
    GameObject* o = Object("Walker", feet);
    auto* c = o->AddComponent<CharacterController>();
    c->SetCenter({0, 1, 0});
    o->AddComponent<Mover>();
    return c;
  }
  void Walk(CharacterController* c, const glm::vec3& velocity, int steps) {
    c->GetComponent<Mover>()->velocity = velocity;
    Step(steps);
  }
};

TEST_F(CharacterTest, StaysOnTheGroundUnderGravity) {
  Ground();
  CharacterController* c = Walker({0, 0.02f, 0});
  Walk(c, {0, 0, 0}, 100);
  EXPECT_TRUE(c->IsGrounded());
  EXPECT_NEAR(c->transform().Position().y, c->SkinWidth(), 2e-3f);
  EXPECT_EQ(c->VerticalSpeed(), 0);
}

TEST_F(CharacterTest, ZeroMoveFallsUnderGravity) {
  Ground();
  CharacterController* c = Walker({0, 10, 0});
  Walk(c, {0, 0, 0}, 25);  // half a second
  EXPECT_FALSE(c->IsGrounded());
  // Speed grows by g*dt before each move: the fall after n moves is g*dt^2*n(n+1)/2.
  const float dt = engine::Time::kFixedStep;
  EXPECT_NEAR(c->transform().Position().y, 10 - 9.81f * dt * dt * 25 * 26 / 2, 1e-3f);
  EXPECT_NEAR(c->VerticalSpeed(), -9.81f * 0.5f, 1e-3f);
  Walk(c, {0, 0, 0}, 100);
  EXPECT_TRUE(c->IsGrounded());
  EXPECT_NEAR(c->transform().Position().y, c->SkinWidth(), 2e-3f);
}

TEST_F(CharacterTest, SlidesAlongAWall) {
  Ground();
  GameObject* wall = Object("Wall", {2, 1, 0});
  AddBox(wall, {1, 2, 20});  // face at x = 1.5
  CharacterController* c = Walker({0, 0.02f, 0});
  Walk(c, {3, 0, 3}, 50);  // one second, diagonally into the wall
  const glm::vec3 p = c->transform().Position();
  EXPECT_NEAR(p.x, 1.5f - 0.5f - c->SkinWidth(), 5e-3f);
  EXPECT_NEAR(p.z, 3, 0.05f);  // the part along the wall keeps going
  EXPECT_TRUE(c->IsGrounded());
}

TEST_F(CharacterTest, TriggersHearTheCharacterAndRaysHitIt) {
  Ground();
  CharacterController* c = Walker({0, 0.02f, 0});
  GameObject* pickup = Object("Pickup", {0, 1, 3});
  AddSphere(pickup, 0.5f, true);
  auto* log = pickup->AddComponent<TriggerLog>();
  Walk(c, {0, 0, 3}, 50);
  EXPECT_EQ(log->entered, std::vector<std::string>{"Walker"});
  engine::RaycastHit hit;
  ASSERT_TRUE(world().Raycast({0, 1, 10}, {0, 0, -1}, 20, engine::PhysicsLayers::kAllLayers, hit,
                              engine::QueryTriggers::Ignore));
  EXPECT_EQ(hit.collider, c);
}

}  // namespace
