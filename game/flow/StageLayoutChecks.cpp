/*
 * Tests stages as floor plans, using only the ground axes x and z. ReadWalls turns the wall pieces
 * into rotated rectangles, and the checks then compare standing points, way paths and the car's
 * line of travel with them. Check runs this for one stage, while CheckAll feeds it the level
 * folders and then the bonus folder. Bodies are treated as points with a radius, which is added to
 * the rectangles instead of being tested separately.
 */
#include "game/flow/StageLayoutChecks.h"

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "game/catalog/ContentNames.h"
#include "game/catalog/TemplateProbe.h"
#include "game/enemies/Zombie.h"
#include "game/enemies/ZombieGroup.h"
#include "game/vehicle/DrawArea.h"
#include "game/vehicle/DrawLine.h"
#include "game/vehicle/Wall.h"

namespace {

using engine::GameObject;

// Height is dropped, so from here on the y of a 2D point is the world's z.
glm::vec2 Ground(const glm::vec3& p) { return {p.x, p.z}; }

// A vector pointing straight up or down has no length on the ground; it gives (0, 1) instead of a
// division by zero.
glm::vec2 Unit(const glm::vec3& v) {
  const glm::vec2 g = Ground(v);
  const float l = glm::length(g);
  return l > 1e-6f ? g / l : glm::vec2(0, 1);
}

// Values that would round to zero are set to 0 first; otherwise -0.03 would print as "-0.0".
std::string Tenths(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", std::abs(v) < 0.05f ? 0.0f : v);
  return text;
}

std::string Where(glm::vec2 p) { return "(" + Tenths(p.x) + ", " + Tenths(p.y) + ")"; }

// Calls `visit` on every object below `object`, depth first.
template <typename F>
void ForEachBelow(const engine::Transform& object, const F& visit) {
  for (int i = 0; i < object.ChildCount(); ++i) {
    const engine::Transform& child = *object.GetChild(i);
    visit(child);
    ForEachBelow(child, visit);
  }
}

// A wall piece's trigger box on the ground: centre, its own x and z axes, half sizes.
struct WallBox {
  // x and z must be of unit length, because Local takes the dot products directly as distances.
  glm::vec2 centre, x, z, half;

  // The point in the box's frame.
  glm::vec2 Local(glm::vec2 p) const { return {glm::dot(p - centre, x), glm::dot(p - centre, z)}; }
  // Growing the box keeps its corners square, so the test is slightly strict near a corner.
  // Touching does not count: with half.x 0.5 and radius 0.25 the limit along x is 0.75, and a
  // point exactly there is outside.
  bool Holds(glm::vec2 p, float radius) const {
    const glm::vec2 l = glm::abs(Local(p));
    return l.x < half.x + radius && l.y < half.y + radius;
  }
  // Where along from a to b (0..1) the segment first enters the box grown by `radius`, if it does.
  std::optional<float> Enters(glm::vec2 a, glm::vec2 b, float radius) const {
    // Clips the segment against the box one axis at a time, in the box's frame; lo and hi bound
    // the part still inside. For a = (-5, 0), b = (5, 0) and h.x = 1, the x axis gives 0.4 to 0.6
    // and the result is 0.4. A segment that starts inside gives 0.
    const glm::vec2 la = Local(a), d = Local(b) - la, h = half + radius;
    float lo = 0, hi = 1;
    for (int i = 0; i < 2; ++i) {
      // A segment parallel to this pair of sides cannot be divided by d. It either misses the box
      // altogether or leaves lo and hi unchanged.
      if (std::abs(d[i]) < 1e-9f) {
        if (std::abs(la[i]) >= h[i]) return std::nullopt;
        continue;
      }
      float t0 = (-h[i] - la[i]) / d[i], t1 = (h[i] - la[i]) / d[i];
      if (t0 > t1) std::swap(t0, t1);
      lo = std::max(lo, t0);
      hi = std::min(hi, t1);
      if (lo >= hi) return std::nullopt;
    }
    return lo;
  }
};

struct Layout {
  std::vector<WallBox> walls;
  // The bounds start inverted, so the first wall sets both ends.
  glm::vec2 min{std::numeric_limits<float>::max()}, max{std::numeric_limits<float>::lowest()};
};

// The arena's bounds come from the positions of the wall pieces, including those without a box
// collider. Only pieces with a collider become boxes.
Layout ReadWalls(const GameObject& stage) {
  Layout layout;
  for (const Wall* wall : stage.GetComponentsInChildren<Wall>()) {
    const engine::Transform& t = wall->transform();
    const glm::vec2 p = Ground(t.Position());
    layout.min = glm::min(layout.min, p);
    layout.max = glm::max(layout.max, p);
    const auto* box = wall->GetComponent<engine::BoxCollider>();
    if (!box) continue;
    const glm::vec3 size = box->Size() * t.LossyScale();
    // The collider's centre is in local units, so it is scaled, then rotated, then moved to the
    // wall's position. In another order an offset centre would land in the wrong place.
    layout.walls.push_back({Ground(t.Position() + t.Rotation() * (box->Center() * t.LossyScale())), Unit(t.Right()),
                            Unit(t.Forward()), glm::vec2(size.x, size.z) / 2.0f});
  }
  return layout;
}

// Climbs from the object and puts each parent's name in front, stopping below the stage, whose own
// name is left out: "Crowd/Zombie", for example.
std::string PathOf(const GameObject& stage, const GameObject& object) {
  std::string path = object.Name();
  for (const engine::Transform* t = object.transform().Parent(); t && &t->gameObject() != &stage; t = t->Parent())
    path = t->gameObject().Name() + "/" + path;
  return path;
}

// False after failing when the point is off the floor or inside a wall.
bool CheckStanding(const std::string& file, const Layout& layout, const std::string& what, glm::vec2 p, float radius,
                   engine::ContentCheckContext& c) {
  // The bounds test takes the point without its radius; a body too close to a wall is caught by
  // the box test below.
  if (p.x < layout.min.x || p.x > layout.max.x || p.y < layout.min.y || p.y > layout.max.y) {
    c.Fail(file, "/children", what + " at " + Where(p) + " stands outside the arena");
    return false;
  }
  for (const WallBox& w : layout.walls)
    if (w.Holds(p, radius)) {
      c.Fail(file, "/children", what + " at " + Where(p) + " stands inside the wall at " + Where(w.centre));
      return false;
    }
  return true;
}

// The looping way path the group's DrawLine makes of its "WayPoints" markers.
std::vector<glm::vec2> WayPath(const GameObject& group) {
  // An empty path is the answer for a group without a DrawLine or markers, and CheckPath then has
  // nothing to test.
  std::vector<glm::vec2> path;
  const auto* line = group.GetComponent<DrawLine>();
  const engine::Transform* markers = group.transform().Find(DrawLine::kWayPoints);
  if (!line || !markers) return path;
  std::vector<glm::vec3> points;
  for (int i = 0; i < markers->ChildCount(); ++i) points.push_back(markers->GetChild(i)->Position());
  if (!line->isBezier) {
    for (const glm::vec3& p : points) path.push_back(Ground(p));
    return path;
  }
  constexpr int kSamples = 100;  // as the game samples the curve
  // The samples run from 0 to 0.99, so the curve's end at 1 is not one of them; CheckPath joins
  // the last sample back to the first.
  for (int i = 0; i < kSamples && !points.empty(); ++i)
    path.push_back(Ground(DrawLine::BezierPoint(points, static_cast<float>(i) / kSamples)));
  return path;
}

void CheckPath(const std::string& file, const GameObject& stage, const Layout& layout, const GameObject& group,
               float radius, engine::ContentCheckContext& c) {
  const std::vector<glm::vec2> path = WayPath(group);
  // A single point has no leg, hence the size test. With 4 points, i = 3 joins point 3 to point 0.
  // The first wall hit ends the check, so a path gives at most one error.
  for (size_t i = 0; i < path.size() && path.size() > 1; ++i) {
    const glm::vec2 a = path[i], b = path[(i + 1) % path.size()];  // the last leg closes the loop
    for (const WallBox& w : layout.walls)
      if (const auto t = w.Enters(a, b, radius)) {
        c.Fail(file, "/children", "the way path of \"" + PathOf(stage, group) + "\" runs through the wall at " +
                                      Where(w.centre) + " near " + Where(a + (b - a) * *t));
        return;
      }
  }
}

void CheckCarStart(const std::string& file, const GameObject& stage, const Layout& layout, engine::ContentCheckContext& c) {
  const engine::Transform* start = stage.transform().Find(ContentNames::Child::kCarPoint);
  if (!start) return;  // the session's own check reports it
  const glm::vec2 p = Ground(start->Position()), ahead = Unit(start->Forward());
  float nearest = std::numeric_limits<float>::max();
  constexpr float kFar = 1000;
  // Enters returns a fraction of the 1000-unit line, so 0.012 means 12 units. The radius is 0:
  // only the line through the car's start point is measured, not its width. With no wall ahead,
  // nearest keeps its huge starting value and the check passes.
  for (const WallBox& w : layout.walls)
    if (const auto t = w.Enters(p, p + ahead * kFar, 0)) nearest = std::min(nearest, *t * kFar);
  if (nearest < StageLayoutChecks::kTurnRoom)
    c.Fail(file, "/children/CarPoint", "the car starts " + Tenths(nearest) + " units from the wall ahead; a turn needs " +
                                           Tenths(StageLayoutChecks::kTurnRoom));
}

void CheckFolder(const std::string& folder, engine::ContentCheckContext& c) {
  for (const std::string& path : engine::Resources::List(folder, ".json"))
    if (auto t = engine::Resources::Load(path)) StageLayoutChecks::Check(path, t->Root(), c);
}

}  // namespace

void StageLayoutChecks::Check(const std::string& file, const GameObject& stage, engine::ContentCheckContext& c) {
  const Layout layout = ReadWalls(stage);
  if (layout.walls.empty()) return;  // an open test floor: nothing to stand inside
  for (const ZombieGroup* group : stage.GetComponentsInChildren<ZombieGroup>()) {
    if (const DrawArea* area = group->GetComponentInChildren<DrawArea>(true))
      for (const glm::vec3& p : ZombieGroup::FormationPoints(*area, area->transform().Position()))  // one error a crowd
        if (!CheckStanding(file, layout, "a zombie of \"" + PathOf(stage, group->gameObject()) + "\"", Ground(p),
                           kZombieRadius, c))
          break;
    CheckPath(file, stage, layout, group->gameObject(), kZombieRadius, c);
  }
  // Single zombies are reported one by one, unlike a crowd, which stops at its first misplaced
  // point.
  for (const Zombie* zombie : stage.GetComponentsInChildren<Zombie>())
    CheckStanding(file, layout, "the zombie \"" + PathOf(stage, zombie->gameObject()) + "\"",
                  Ground(zombie->transform().Position()), kZombieRadius, c);
  // One walk serves both robot checks: robots are recognised by object name and their groups by
  // component name. The stage object itself is not visited.
  ForEachBelow(stage.transform(), [&](const engine::Transform& t) {
    const GameObject& object = t.gameObject();
    if (object.Name() == ContentNames::Model::kRobot)
      CheckStanding(file, layout, "the robot \"" + PathOf(stage, object) + "\"", Ground(t.Position()), kRobotRadius, c);
    if (TemplateProbe::HasComponent(object, "ZombieObstacleGroup")) CheckPath(file, stage, layout, object, kRobotRadius, c);
  });
  CheckCarStart(file, stage, layout, c);
}

void StageLayoutChecks::CheckAll(engine::ContentCheckContext& c) {
  // Counts up until a level folder has no stage, so MaxLevel is not needed here. A gap ends the
  // loop: if folder 3 is empty, folder 4 is not looked at. StageChecks reports such a gap when it
  // lies within MaxLevel.
  for (int level = 1; !engine::Resources::List(ContentNames::kGameSceneFolder + std::to_string(level), ".json").empty(); ++level)
    CheckFolder(ContentNames::kGameSceneFolder + std::to_string(level), c);
  const std::string bonus = ContentNames::kGameBonusFolder;
  CheckFolder(bonus.substr(0, bonus.size() - 1), c);  // the folder without its trailing slash
}
