// Zombie groups: filling their formation areas, leading a walking group along its looping way
// path, passing leadership on when the leader dies, and the off-screen arrow request.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/anim/CAnimationControl.h"
#include "engine/core/Scene.h"
#include "engine/resources/TemplateBuilder.h"
#include "game/enemies/ZombieController.h"
#include "game/enemies/ZombieGroup.h"
#include "game/flow/MainManager.h"
#include "game/vehicle/DrawArea.h"
#include "game/vehicle/InputManager.h"
#include "tests/support/Harness.h"

namespace {

using testing_support::Harness;
using testing_support::HarnessOptions;

HarnessOptions Scene(const std::string& name) {
  HarnessOptions options;
  options.scene = name;
  options.scenes = {name};
  return options;
}

// A group template: an area child, and for a walking group a way path of plain points.
std::string GroupJson(bool idle, const std::string& path) {
  // The text is put together in pieces: this one leaves the components array open, so that a way
  // path can add a DrawLine to it. The next closes that array and opens the children, and the
  // return closes what is left. An empty path leaves out both the DrawLine and the WayPoints
  // child.
  std::string json = R"({"name": "Group", "components": [{"type": "ZombieGroup", "isIdle": )" +
                     std::string(idle ? "true" : "false") + R"(, "AnimIdle": "idle7"})";
  if (!path.empty()) json += R"(, {"type": "DrawLine", "isBezier": false})";
  json +=
      R"(], "children": [{"name": "Area", "components": [{"type": "DrawArea", "areaType": 1, "cubeSize": [1, 1, 1]}]})";
  if (!path.empty()) json += R"(, {"name": "WayPoints", "children": [)" + path + "]}";
  return json + "]}";
}

class Groups : public ::testing::Test {
 protected:
  explicit Groups(const std::string& scene = "UISample") : h(Scene(scene)) { h.RunFrames(1); }

  // The group fills its area while it is instantiated, so its zombies can be listed as soon as
  // this returns. The position is set after that but before the first frame, and the way points
  // read in that frame are already at the new place.
  ZombieGroup* Make(bool idle, const std::string& path, const glm::vec3& at) {
    std::vector<engine::ContentError> errors;
    auto group = engine::TemplateBuilder::Build("Test/Group", GroupJson(idle, path), errors);
    EXPECT_TRUE(group && errors.empty());
    engine::GameObject* g = h.Scene().Instantiate(*group);
    g->transform().SetPosition(at);
    return g->GetComponent<ZombieGroup>();
  }
  static std::vector<ZombieController*> Zombies(ZombieGroup& g) {
    return g.gameObject().GetComponentsInChildren<ZombieController>();
  }

  Harness h;
};

TEST_F(Groups, AreasHoldTheirGridPoints) {
  // The area belongs to the scene, so the returned reference stays good for the rest of the test.
  // Each call adds an object of its own, and so the cases below do not share settings.
  const auto Area = [&](AreaType type, float interval, glm::vec3 cube = {1, 1, 1},
                        float radius = 1) -> const DrawArea& {
    auto* a = h.Scene().CreateObject("Area")->AddComponent<DrawArea>();
    a->areaType = type;
    a->areaInterval = interval;
    a->cubeSize = cube;
    a->radiusOfSphere = radius;
    return *a;
  };
  // Points start at the corner with the lowest x and highest z, here 10 - 0.5 and 20 + 0.5, and
  // are lifted to 0.35. Each side holds as many as whole steps fit: 1 / 0.35 is 2.86, so 2.
  const auto cube = ZombieGroup::FormationPoints(Area(AreaType::Cube, 0.35f), {10, 0, 20});
  ASSERT_EQ(cube.size(), 4u) << "1 x 1 at 0.35 apart: 2 columns of 2";
  EXPECT_EQ(cube[0], glm::vec3(9.5f, 0.35f, 20.5f));
  EXPECT_EQ(cube[1], glm::vec3(9.5f, 0.35f, 20.5f - 0.35f)) << "rows run within a column";
  EXPECT_EQ(cube[2], glm::vec3(9.5f + 0.35f, 0.35f, 20.5f));

  struct Case {
    const char* what;
    const DrawArea& area;
    glm::vec3 at;
    size_t zombies;
  };
  // The counts follow from whole steps per side. A sphere of radius 1 spans 2 / 0.35, so 5 a side,
  // and the row and column on its rim drop out, which leaves 4 x 4. The wide cube has 3.6 / 0.35 =
  // 10 columns of 1.8 / 0.35 = 5. A width of 0.3 holds no column, however deep the cube is.
  const Case cases[] = {
      {"a sphere of radius 1 keeps 16 of its 5 x 5 grid", Area(AreaType::Sphere, 0.35f), {0, 0, 0}, 16},
      {"the sphere's height counts in the distance", Area(AreaType::Sphere, 0.35f), {0, 0.35f, 0}, 16},
      {"a sphere too small for a column", Area(AreaType::Sphere, 0.35f, {1, 1, 1}, 0.15f), {0, 0, 0}, 0},
      {"a cube narrower than the spacing", Area(AreaType::Cube, 0.35f, {0.3f, 1, 3}), {0, 0, 0}, 0},
      {"a wide cube", Area(AreaType::Cube, 0.35f, {3.6f, 1, 1.8f}), {0, 0, 0}, 50},
      {"no shape", Area(AreaType::None, 0.35f), {0, 0, 0}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ZombieGroup::FormationPoints(c.area, c.at).size(), c.zombies) << c.what;
  for (const glm::vec3& p : ZombieGroup::FormationPoints(Area(AreaType::Sphere, 0.35f), {0, 0, 0}))
    EXPECT_LT(glm::length(p), 1.0f);
}

// Three way points relative to the group: with the group at (1, 0, 6), the first lies at (1, 0, 6)
// in the world.
constexpr const char* kSquare =
    R"({"name": "A", "transform": {"position": [0, 0, 0]}}, {"name": "B", "transform": {"position": [4, 0, 0]}},
       {"name": "C", "transform": {"position": [4, 0, 4]}})";

TEST_F(Groups, AnIdleGroupStandsInItsTemplateRotationAndDancesItsClip) {
  ZombieGroup* g = Make(true, "", {0, 0, 0});
  const auto zombies = Zombies(*g);
  ASSERT_EQ(zombies.size(), 4u);
  h.RunFrames(1);
  for (ZombieController* z : zombies) {
    EXPECT_EQ(z->transform().Position().y, 0.35f);
    EXPECT_EQ(z->transform().LocalRotation(), glm::quat(1, 0, 0, 0)) << "no random heading in an idle group";
    EXPECT_TRUE(z->isIdle);
    EXPECT_EQ(z->AnimIdle, "idle7");
  }
  // During the start delay the zombies still play their appearance, so the dance clip is checked
  // half a second after it.
  h.AdvanceGameTime(ZombieController::kStartDelay + 0.5);
  for (ZombieController* z : zombies) {
    EXPECT_TRUE(z->cAnim->IsPlaying("idle7"));
    EXPECT_EQ(z->transform().Position().y, 0.35f);
  }
}

TEST_F(Groups, TheZombieNearestTheWayPointLeadsAndTheOthersFollowIt) {
  ZombieGroup* g = Make(false, kSquare, {1, 0, 6});
  h.RunFrames(1);
  ASSERT_EQ(g->targetList.size(), 3u);
  ZombieController* leader = g->targetZombie.Get();
  ASSERT_TRUE(leader);
  EXPECT_TRUE(leader->isTargetZombie);
  EXPECT_EQ(leader->target, g->target);
  EXPECT_EQ(g->target, glm::vec3(1, 0, 6)) << "the first way point, in the world";
  // Equal distances are allowed, as two zombies may stand equally near. The followers' target can
  // be compared exactly because the leader is still in its start delay and has not moved since the
  // group chose it.
  for (ZombieController* z : Zombies(*g)) {
    EXPECT_LE(glm::distance(leader->transform().Position(), g->target),
              glm::distance(z->transform().Position(), g->target));
    if (z != leader) {
      EXPECT_EQ(z->target, leader->transform().Position());
    }
  }

  h.Scene().Destroy(&leader->gameObject());
  h.RunFrames(4);  // past the next group check
  ZombieController* next = g->targetZombie.Get();
  ASSERT_TRUE(next);
  EXPECT_NE(next, leader);
  EXPECT_TRUE(next->isTargetZombie);
  for (ZombieController* z : Zombies(*g))
    EXPECT_LE(glm::distance(next->transform().Position(), g->target),
              glm::distance(z->transform().Position(), g->target));
}

TEST_F(Groups, AfterTheLastWayPointTheLeaderHeadsForTheFirst) {
  ZombieGroup* g = Make(false, kSquare, {1, 0, 6});
  h.RunFrames(1);
  ZombieController* leader = g->targetZombie.Get();
  for (int point = 1; point <= 3; ++point) {
    // The leader is put 0.2 units from the way point, close enough to count as arrived, and the
    // check is called directly, so no walking time is needed. The index runs 1, 2 and then 3 % 3 =
    // 0, back to the first point.
    leader->transform().SetPosition(g->target + glm::vec3(0.2f, 0, 0));
    g->UpdateCheck();
    EXPECT_EQ(g->targetIndex, point % 3);
    EXPECT_EQ(g->target, g->targetList[static_cast<size_t>(point % 3)]);
    EXPECT_EQ(leader->target, g->target);
  }
}

class GroupArrow : public Groups {
 protected:
  GroupArrow() : Groups("Game") {}
};

TEST_F(GroupArrow, BeyondTwentyUnitsTheGroupAsksForAnArrowAndWithinItHidesIt) {
  MainManager* session = MainManager::Instance();
  ASSERT_TRUE(session);
  engine::GameObject* car = h.Scene().CreateObject("ArrowCar");
  // The arrow depends on the distance to the session's car, so a plain object takes that place and
  // can be put anywhere.
  session->GameCar = car;
  car->transform().SetPosition({-800, 0, 0});
  // The group is 30 units from the car along z, beyond the limit of 20. The world's z becomes the
  // arrow's y, so the direction is close to (0, 1), and num is the four zombies of the area.
  ZombieGroup* g = Make(false, kSquare, {-800, 0, 30});
  h.RunFrames(2);
  ASSERT_TRUE(g->LastArrow().shown) << "the first check runs on the first frame";
  EXPECT_EQ(g->LastArrow().num, 4);
  EXPECT_NEAR(g->LastArrow().dir.y, 1.0f, 0.05f);
  EXPECT_NEAR(glm::length(g->LastArrow().dir), 1.0f, 1e-5f);

  // Now the group is 5 units away. Ten frames are a sixth of a second, too short for the next
  // check, so the arrow must still be the old one.
  car->transform().SetPosition({-800, 0, 25});
  h.RunFrames(10);
  EXPECT_TRUE(g->LastArrow().shown) << "not before the next half-second check";
  h.AdvanceGameTime(0.55);
  EXPECT_FALSE(g->LastArrow().shown);
}

}  // namespace
