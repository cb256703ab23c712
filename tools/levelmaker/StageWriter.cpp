/*
 * Builds the JSON template of one stage from a StageSpec and its theme. Write first counts the
 * zombies of the crowds, because FillTuning derives the carriers from that total, then assembles
 * the StageMgr component and the child nodes from Ground, Walls, Decoration, Group and Robots. The
 * arena's centre is the origin, and At writes a vec2's y as Z. Positions below a crowd or patrol
 * node are relative to that node.
 */
#include "tools/levelmaker/StageWriter.h"

#include <cmath>
#include <string>

#include "game/catalog/ContentNames.h"
#include "game/enemies/ZombieGroup.h"
#include "game/vehicle/DrawArea.h"

namespace levelmaker {

namespace {

using nlohmann::json;

json At(glm::vec2 p, float yaw = 0) {
  json t = {{"position", {p.x, 0, p.y}}};
  if (yaw != 0) t["rotation"] = {0, yaw, 0};
  return t;
}

// A run of wall pieces from `from` along the unit axis `step` (x or z), `length` long.
void Run(json& out, glm::vec2 from, glm::vec2 step, float length) {
  const float yaw = step.x != 0 ? 0.0f : 90.0f;  // a piece lies along its X
  // `s` is the centre of a piece, so a length of 8 puts pieces at 2 and 6, meeting end to end. A
  // length that is not a multiple of kPiece would not be filled exactly.
  for (float s = StageWriter::kPiece / 2; s < length; s += StageWriter::kPiece)
    out.push_back({{"template", "Prefabs/Scenery/Wall_01"}, {"transform", At(from + step * s, yaw)}});
}

// The outline of a w x d rectangle about `centre`: a single run when one side is 0.
void Outline(json& out, glm::vec2 centre, glm::vec2 size) {
  const glm::vec2 sw = centre - size / 2.0f;
  if (size.x > 0) {
    Run(out, sw, {1, 0}, size.x);
    // The opposite side is laid only when both sides are set, or a straight run would be placed
    // twice on the same spot. A 16 x 8 outline takes 4 + 4 + 2 + 2 = 12 pieces.
    if (size.y > 0) Run(out, sw + glm::vec2(0, size.y), {1, 0}, size.x);
  }
  if (size.y > 0) {
    Run(out, sw, {0, 1}, size.y);
    if (size.x > 0) Run(out, sw + glm::vec2(size.x, 0), {0, 1}, size.y);
  }
}

// A small deterministic number source for the scattering, so a stage is the same at every build.
class Scatter {
 public:
  explicit Scatter(const std::string& seed) {
    for (char c : seed) state_ = state_ * 131 + static_cast<unsigned char>(c);
  }
  float Next() {  // in [0, 1)
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    // The top 24 bits fit a float exactly, so the largest result is just under 1 and never rounds
    // up to it. Decoration relies on that when it turns a result into an index.
    return static_cast<float>(state_ >> 40) / static_cast<float>(1ull << 24);
  }

 private:
  uint64_t state_ = 1469598103934665603ull;
};

// The markers hang under a node that already stands at `origin`, so it is subtracted: with a crowd
// at (10, 5), the point (12, 5) becomes (2, 0).
json WayPoints(const std::vector<glm::vec2>& path, glm::vec2 origin) {
  json markers = json::array();
  for (size_t i = 0; i < path.size(); ++i)
    markers.push_back({{"name", "P" + std::to_string(i)}, {"transform", At(path[i] - origin)}});
  return {{"name", "WayPoints"}, {"children", markers}};
}

}  // namespace

json StageWriter::Area(const GroupSpec& g) {
  json area = {{"type", "DrawArea"}, {"areaInterval", g.gap}, {"SpeedOfMove", g.speedOfMove}, {"SpeedOfChase", g.speedOfChase}};
  if (g.cube) {
    // Half a gap over the rows and columns asked for, so rounding never drops one.
    area["areaType"] = static_cast<int>(AreaType::Cube);
    area["cubeSize"] = {(static_cast<float>(g.columns) + 0.5f) * g.gap, 1, (static_cast<float>(g.rows) + 0.5f) * g.gap};
  } else {
    area["areaType"] = static_cast<int>(AreaType::Sphere);
    area["radiusOfSphere"] = g.radius;
  }
  return area;
}

int StageWriter::Zombies(const GroupSpec& g) {
  // Takes the cube's size from Area's JSON instead of working it out again, so the count matches
  // what the written template describes.
  const json j = Area(g);
  DrawArea area;
  area.areaType = static_cast<AreaType>(j["areaType"].get<int>());
  area.areaInterval = g.gap;
  area.radiusOfSphere = g.radius;
  if (g.cube) area.cubeSize = {j["cubeSize"][0].get<float>(), 1, j["cubeSize"][2].get<float>()};
  return static_cast<int>(ZombieGroup::FormationPoints(area, {g.at.x, 0, g.at.y}).size());
}

json StageWriter::Walls(const StageSpec& s) {
  json walls = json::array();
  Outline(walls, {0, 0}, s.size);
  for (const IslandSpec& island : s.islands) Outline(walls, island.centre, island.size);
  return walls;
}

json StageWriter::Ground(const StageSpec& s, const ThemeSpec& theme) {
  json tiles = json::array();
  // Tile centres start half a tile in: a 40 x 60 arena has x from -18 to 18 and 10 x 15 = 150
  // tiles. Sides that are multiples of 4 make the tiles end at the walls.
  for (float x = -s.size.x / 2 + kPiece / 2; x < s.size.x / 2; x += kPiece)
    for (float z = -s.size.y / 2 + kPiece / 2; z < s.size.y / 2; z += kPiece)
      tiles.push_back({{"template", theme.ground}, {"transform", At({x, z})}});
  return tiles;
}

json StageWriter::Decoration(const StageSpec& s, const ThemeSpec& theme) {
  // Along the outside of each wall, 1.2 to 5 units out, about one every 3 units.
  Scatter random(s.name);
  json props = json::array();
  const glm::vec2 half = s.size / 2.0f;
  for (int side = 0; side < 4; ++side) {
    const bool alongX = side < 2;
    // The 8 extra units carry the row 4 past each corner. The draws below come in a fixed order
    // (distance, prop, yaw, step), so adding or moving a call to Next changes the layout of the
    // props that follow.
    const float length = alongX ? s.size.x + 8 : s.size.y + 8;
    for (float t = -length / 2; t < length / 2; t += 2 + 2 * random.Next()) {
      const float out = (alongX ? half.y : half.x) + 1.2f + 3.8f * random.Next();
      const float sign = side % 2 == 0 ? -1.0f : 1.0f;
      const glm::vec2 p = alongX ? glm::vec2(t, sign * out) : glm::vec2(sign * out, t);
      const auto& prop = theme.decoration[static_cast<size_t>(random.Next() * static_cast<float>(theme.decoration.size()))];
      props.push_back({{"template", prop}, {"transform", At(p, std::round(random.Next() * 24) * 15)}});
    }
  }
  return props;
}

json StageWriter::Group(const GroupSpec& g, int index, const glm::vec3& tint) {
  json crowd = {{"type", "ZombieGroup"}, {"isIdle", !g.walking}, {"AnimIdle", g.clip}};
  if (tint != glm::vec3(1.0f)) crowd["tint"] = {tint.x, tint.y, tint.z, 1};
  json components = {crowd, Area(g)};
  json group = {{"name", "Group" + std::to_string(index)}, {"transform", At(g.at)}};
  if (g.walking) {
    components.push_back({{"type", "DrawLine"}, {"isBezier", false}});
    group["children"] = {WayPoints(g.path, g.at)};
  }
  group["components"] = components;
  return group;
}

json StageWriter::Robots(const RobotSpec& r, int index) {
  json children = {WayPoints(r.path, r.at)};
  // The offsets are centred on the patrol's own node: 2 robots stand at -1.5 and 1.5, 3 robots at
  // -3, 0 and 3.
  for (int i = 0; i < r.count; ++i)  // side by side across the path's start, 3 apart
    children.push_back({{"template", ContentNames::Template::kRobot},
                        {"transform", At({3.0f * (static_cast<float>(i) - static_cast<float>(r.count - 1) / 2), 0})}});
  return {{"name", "Robots" + std::to_string(index)},
          {"transform", At(r.at)},
          {"components", {{{"type", "ZombieObstacleGroup"}}, {{"type", "DrawLine"}, {"isBezier", false}}}},
          {"children", children}};
}

// `s` is a copy because the tuning is filled into it; the caller's spec keeps its -1 marks.
json StageWriter::Write(StageSpec s, const ThemeSpec& theme, int level) {
  int zombies = 0;
  json groups = json::array();
  for (size_t i = 0; i < s.groups.size(); ++i) {
    zombies += Zombies(s.groups[i]);
    groups.push_back(Group(s.groups[i], static_cast<int>(i + 1), theme.zombieTint));
  }
  // Has to come before FillTuning, which would otherwise give a bonus arena only half its zombies
  // as carriers. Values the stage sets itself are kept.
  if (level == 0) {
    if (s.clowns < 0) s.clowns = 0;
    if (s.carriers < 0) s.carriers = zombies;
  }
  LevelBook::FillTuning(s, level, zombies);
  // Used only in the note; StageMgr gets the totals. Money 1000 with 2 clowns of 34 and 50
  // carriers gives 932 / 50 = 18, the fraction dropped. The test avoids dividing by zero carriers.
  const int64_t share = s.carriers > 0 ? (s.money - s.clowns * s.clownMoney) / s.carriers : 0;
  const std::string summary = std::to_string(zombies) + " zombies in " + std::to_string(s.groups.size()) +
                              " crowds; " + std::to_string(s.carriers) + " carriers get (" + std::to_string(s.money) +
                              " - " + std::to_string(s.clowns) + " x " + std::to_string(s.clownMoney) + ") / " +
                              std::to_string(s.carriers) + " = " + std::to_string(share) + " each.";
  json stageMgr = {{"type", "StageMgr"},
                   {"MoneySuccess", s.moneySuccess},
                   {"MoneyFailed", s.moneyFailed},
                   {"Money", s.money},
                   {"MoneyZombieCount", s.carriers},
                   {"ZombieClownCount", s.clowns},
                   {"ZombieClownMoney", s.clownMoney},
                   {"ClownClickAward", s.clownClickAward},
                   {"ClownClickCount", s.clownClickCount},
                   {"UnlockPropId", s.unlockProp}};
  // The backdrop reaches well past what the camera shows from any point of the arena.
  const float backdrop = (std::max(s.size.x, s.size.y) + 120) / kPiece;
  // The backdrop lies 0.03 lower so that the ground tiles cover it, and its scale counts in
  // pieces: a 40 x 60 arena gives (60 + 120) / 4 = 45. CarPoint is measured from the south wall,
  // so carZ 6 there means z = -30 + 6 = -24.
  json children = {
      {{"name", "Backdrop"},
       {"transform", {{"position", {0, -0.03, 0}}}},
       {"children", {{{"template", theme.backdrop}, {"transform", {{"scale", {backdrop, 1, backdrop}}}}}}}},
      {{"name", "Ground"}, {"children", Ground(s, theme)}},
      {{"name", "Walls"}, {"children", Walls(s)}},
      {{"name", "Decoration"}, {"children", Decoration(s, theme)}},
      {{"name", "CarPoint"}, {"transform", At({0, -s.size.y / 2 + s.carZ})}},
      {{"name", "Zombies"}, {"children", groups}}};
  if (!s.robots.empty()) {
    json patrols = json::array();
    for (size_t i = 0; i < s.robots.size(); ++i) patrols.push_back(Robots(s.robots[i], static_cast<int>(i + 1)));
    children.push_back({{"name", "Robots"}, {"children", patrols}});
  }
  return {{"//", "Made by tools/levelmaker from tools/levelmaker/levels.json: edit that, not this. " + summary +
                     (s.note.empty() ? "" : " " + s.note)},
          {"name", s.name},
          {"components", {stageMgr}},
          {"children", children}};
}

}  // namespace levelmaker
