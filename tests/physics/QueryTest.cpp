// Ray casts and sphere overlaps: layer masks, triggers, ordering, and the car's ground probe.
#include "tests/physics/PhysicsFixture.h"

#include <algorithm>
#include <functional>

using engine::GameObject;
using engine::PhysicsLayers;
using engine::QueryTriggers;
using Names = std::vector<std::string>;

namespace {

Names NamesOf(const std::vector<engine::Collider*>& colliders) {
  Names names;
  for (engine::Collider* c : colliders) names.push_back(c->gameObject().Name());
  return names;
}

Names NamesOf(const std::vector<engine::RaycastHit>& hits) {
  Names names;
  for (const engine::RaycastHit& h : hits) names.push_back(h.collider->gameObject().Name());
  return names;
}

class QueryTest : public PhysicsTest {
 protected:
  // A row along +X: one unit sphere per layer, 3 apart, the Zombie one a trigger.
  void LayerRow() {
    const char* layers[] = {"Default", "Car", "Zombie", "Ground"};
    // Centres lie at x = 3, 6, 9 and 12, which leaves a gap of 1 between neighbouring spheres.
    // Creation order equals order along the ray, so one expected list can serve both kinds of
    // query.
    for (int i = 0; i < 4; ++i) {
      GameObject* o = Object(layers[i], {3.0f * (i + 1), 0, 0}, nullptr, layers[i]);
      AddSphere(o, 1, i == 2);
    }
  }
};

TEST_F(QueryTest, LayerMasksFilterRaysAndOverlaps) {
  LayerRow();
  struct Case {
    const char* name;
    uint32_t mask;
    QueryTriggers triggers;
    Names expected;  // everything along the row, in order
  };
  const auto mask = [](std::initializer_list<std::string_view> names) { return engine::Layers::Mask(names); };
  const Case cases[] = {
      {"all layers", PhysicsLayers::kAllLayers, QueryTriggers::Hit, {"Default", "Car", "Zombie", "Ground"}},
      {"zombies only", mask({"Zombie"}), QueryTriggers::Hit, {"Zombie"}},
      {"car and ground", mask({"Car", "Ground"}), QueryTriggers::Hit, {"Car", "Ground"}},
      {"default", mask({"Default"}), QueryTriggers::Hit, {"Default"}},
      {"no layer", 0, QueryTriggers::Hit, {}},
      {"all but triggers", PhysicsLayers::kAllLayers, QueryTriggers::Ignore, {"Default", "Car", "Ground"}},
      {"zombies, triggers ignored", mask({"Zombie"}), QueryTriggers::Ignore, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NamesOf(world().RaycastAll({0, 0, 0}, {1, 0, 0}, 100, c.mask, c.triggers)), c.expected);
    // The query sphere reaches from x = 0.5 to 14.5 and the row from 2 to 13, so only the mask and
    // the trigger setting can leave something out.
    EXPECT_EQ(NamesOf(world().OverlapSphere({7.5f, 0, 0}, 7, c.mask, c.triggers)), c.expected);
    engine::RaycastHit hit;
    const bool any = world().Raycast({0, 0, 0}, {1, 0, 0}, 100, c.mask, hit, c.triggers);
    // This must be an ASSERT: front() on an empty list below would be undefined if the ray hit
    // something unexpected.
    ASSERT_EQ(any, !c.expected.empty());
    if (any) {
      EXPECT_EQ(hit.collider->gameObject().Name(), c.expected.front());
    }
  }
}

TEST_F(QueryTest, GroundProbeHitsFromJustAboveAndMissesFromHigher) {
  Ground();
  const uint32_t ground = engine::Layers::Mask({"Ground"});
  engine::RaycastHit hit;
  // The ray is 0.3 long. From 0.2 up it passes the ground's top face at y = 0; from 0.6 up, in the
  // last check, it ends at y = 0.3 and must miss.
  ASSERT_TRUE(world().Raycast({1, 0.2f, 2}, {0, -1, 0}, 0.3f, ground, hit));
  EXPECT_NEAR(hit.distance, 0.2f, 1e-5f);
  EXPECT_NEAR(hit.point.y, 0.0f, 1e-5f);
  EXPECT_EQ(hit.normal, glm::vec3(0, 1, 0));
  EXPECT_EQ(hit.collider->gameObject().Name(), "Ground");
  EXPECT_FALSE(world().Raycast({1, 0.6f, 2}, {0, -1, 0}, 0.3f, ground, hit));
}

// Each ray's expected distance follows from the shape's geometry, and the hit point must then be
// origin + direction * distance. The shapes stand 10 apart along Z, so the nearest hit is the one
// the case names.
TEST_F(QueryTest, HitsCarryPointNormalAndDistanceOnEveryShape) {
  GameObject* box = Object("Box", {0, 0, 10});
  AddBox(box, {2, 2, 2});
  box->transform().SetEulerAngles({0, 45, 0});
  GameObject* capsule = Object("Capsule", {0, 0, 20});
  AddCapsule(capsule, 0.5f, 3)->SetDirection(0);  // lying along X
  GameObject* sphere = Object("Sphere", {0, 0, 30});
  AddSphere(sphere, 0.5f)->SetCenter({0, 0.5f, 0});
  sphere->transform().SetLocalScale({2, 2, 2});  // radius 1, centre 1 up

  struct Case {
    const char* name;
    glm::vec3 origin, direction;
    float distance;
    glm::vec3 normal;
  };
  // Half the diagonal of the box's 2 by 2 footprint. Turned 45 degrees, the box fills |x| + |z -
  // 10| <= diagonal, so a ray at x = 0.5 meets it at z = 10.5 - 1.414 = 9.086.
  const float diagonal = std::sqrt(2.0f);
  // The capsule's height includes its caps: lying along X with height 3 it starts at x = -1.5,
  // which is 3.5 from an origin at x = -5. The scaled sphere's front is at z = 29, which is 4 from
  // z = 25.
  const Case cases[] = {
      // Turned 45 degrees about Y, the box shows two faces to a ray along +Z.
      {"turned box, right face", {0.5f, 0, 0}, {0, 0, 1}, 10.5f - diagonal, glm::normalize(glm::vec3(1, 0, -1))},
      {"turned box, left face", {-5, 0, 10.5f}, {1, 0, 0}, 5.5f - diagonal, glm::normalize(glm::vec3(-1, 0, 1))},
      {"capsule side", {0, 5, 20}, {0, -1, 0}, 4.5f, {0, 1, 0}},
      {"capsule cap", {-5, 0, 20}, {1, 0, 0}, 3.5f, {-1, 0, 0}},
      {"scaled sphere", {0, 1, 25}, {0, 0, 1}, 4, {0, 0, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::RaycastHit hit;
    ASSERT_TRUE(world().Raycast(c.origin, c.direction, 100, PhysicsLayers::kAllLayers, hit));
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    EXPECT_NEAR(glm::distance(hit.point, c.origin + c.direction * c.distance), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(hit.normal, c.normal), 0, 1e-4f);
  }
}

// A collider that contains the ray's origin must not be reported, neither at distance 0 nor at the
// surface where the ray leaves it. Outer, whose near face is at z = 4.5, shows that the ray still
// goes on to what lies beyond.
TEST_F(QueryTest, RaysStartingInsideAColliderPassOutOfIt) {
  GameObject* outer = Object("Outer", {0, 0, 5});
  AddBox(outer, {1, 1, 1});
  // The capsule is the hard shape: with radius 0.5 and height 4 its cap centres are at z = +-1.5,
  // so testing a cap sphere by itself would wrongly report an entry at z = 1.
  const std::function<void(GameObject*)> shapes[] = {
      [](GameObject* o) { AddSphere(o, 1); },
      [](GameObject* o) { AddBox(o, {2, 2, 2}); },
      // Inside the cylinder, out of both cap spheres, looking at a cap.
      [](GameObject* o) { AddCapsule(o, 0.5f, 4)->SetDirection(2); },
  };
  for (const auto& shape : shapes) {
    GameObject* inner = Object("Inner", {0, 0, 0});
    shape(inner);
    EXPECT_EQ(NamesOf(world().RaycastAll({0, 0, 0}, {0, 0, 1}, 10, PhysicsLayers::kAllLayers)), Names{"Outer"});
    scene().Destroy(inner);
    // The step lets the destruction finish, so the next shape is tested without the previous Inner
    // in the way.
    Step();
  }
}

TEST_F(QueryTest, OverlapListsEachColliderOnceInCreationOrder) {
  // A body with two colliders overlapping the sphere, made after a static one and with its
  // second collider on a child made before the first.
  GameObject* wall = Object("Wall", {0, 0, 2});
  AddBox(wall, {4, 4, 0.5f});
  GameObject* car = Object("Car", {0, 0, 0});
  GameObject* bumper = Object("Bumper", {0, 0, 1}, car);
  // The order follows the colliders' creation, not their objects': this box is made before carBox
  // although Car is the older object, so Bumper has to come before Car in the result.
  auto* bumperBox = AddBox(bumper, {2, 1, 0.5f});
  AddBody(car, true);
  auto* carBox = AddBox(car, {2, 1, 2});
  GameObject* far = Object("Far", {0, 0, 20});
  AddSphere(far, 1);
  // The sphere spans z from -1 to 3. The wall, bumper and car boxes all reach into it, while Far
  // begins at z = 19.
  const std::vector<engine::Collider*> found = world().OverlapSphere({0, 0, 1}, 2);
  ASSERT_EQ(NamesOf(found), (Names{"Wall", "Bumper", "Car"}));
  EXPECT_EQ(found[1], bumperBox);
  EXPECT_EQ(found[2], carBox);
  EXPECT_TRUE(std::is_sorted(found.begin(), found.end(),
                             [](auto* a, auto* b) { return a->InstanceId() < b->InstanceId(); }));
}

TEST_F(QueryTest, SpheresTouchingOnlyAtTheEdgeCount) {
  GameObject* box = Object("Box", {0, 0, 0});
  AddBox(box, {2, 2, 2});  // faces at +-1, corner at (1, 1, 1)
  struct Case {
    glm::vec3 center;
    float radius;
    bool touches;
  };
  // The offset is (2, 2, 2), so the distance is 2 * sqrt(3), about 3.464. The cases go slightly to
  // either side of it because the root is rounded, whereas the face case can use its exact
  // distance of 2.
  const float corner = std::sqrt(3.0f) * 2;  // distance from (3, 3, 3) to the corner
  const Case cases[] = {
      {{3, 0, 0}, 2.0f, true},     {{3, 0, 0}, 1.99f, false},   {{3, 3, 3}, corner + 1e-4f, true},
      {{3, 3, 3}, corner - 1e-3f, false}, {{0.5f, 0, 0}, 0.1f, true},  // inside
  };
  for (const Case& c : cases)
    EXPECT_EQ(world().OverlapSphere(c.center, c.radius).size(), c.touches ? 1u : 0u)
        << c.center.x << "," << c.center.y << " r " << c.radius;
}

// The crate's near face is at 5 - 0.5 = 4.5 at first and at 5 - 1.5 = 3.5 once the scale of 3 has
// reached the collider.
TEST_F(QueryTest, ScalingAnObjectResizesItsColliderAtTheNextStep) {
  GameObject* crate = Object("Crate", {0, 0, 5});
  AddBox(crate, {1, 1, 1});
  engine::RaycastHit hit;
  ASSERT_TRUE(world().Raycast({0, 0, 0}, {0, 0, 1}, 10, PhysicsLayers::kAllLayers, hit));
  EXPECT_NEAR(hit.distance, 4.5f, 1e-5f);
  crate->transform().SetLocalScale({3, 3, 3});
  Step();
  ASSERT_TRUE(world().Raycast({0, 0, 0}, {0, 0, 1}, 10, PhysicsLayers::kAllLayers, hit));
  EXPECT_NEAR(hit.distance, 3.5f, 1e-5f);
}

TEST_F(QueryTest, QueriesSeeCollidersAtOnceAndMovesAfterTheStep) {
  GameObject* post = Object("Post", {0, 0, 5});
  AddBox(post, {1, 4, 1});
  engine::RaycastHit hit;
  EXPECT_TRUE(world().Raycast({0, 0, 0}, {0, 0, 1}, 10, PhysicsLayers::kAllLayers, hit));
  post->transform().SetPosition({10, 0, 5});
  // Still a hit although the post's transform is already at x = 10: queries use the pose the
  // physics world last took over.
  EXPECT_TRUE(world().Raycast({0, 0, 0}, {0, 0, 1}, 10, PhysicsLayers::kAllLayers, hit));
  // Takes the new transform over without simulating a step, so a query in the same frame can see
  // the move.
  world().SyncTransforms();
  EXPECT_FALSE(world().Raycast({0, 0, 0}, {0, 0, 1}, 10, PhysicsLayers::kAllLayers, hit));
  post->transform().SetPosition({0, 0, 5});
  Step();
  EXPECT_TRUE(world().Raycast({0, 0, 0}, {0, 0, 1}, 10, PhysicsLayers::kAllLayers, hit));
  // Unlike a move, deactivation takes effect in queries without a step or a sync.
  post->SetActive(false);
  EXPECT_FALSE(world().Raycast({0, 0, 0}, {0, 0, 1}, 10, PhysicsLayers::kAllLayers, hit));
}

}  // namespace
