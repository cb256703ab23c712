#include "game/autoplay/SteeringPlanner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

constexpr float kDegrees = 180.0f / 3.14159265f;

float SideOf(Steer s) { return static_cast<float>(static_cast<int>(s)); }

// The car after holding `action` for `seconds`: straight on, or round its turning circle.
CarView Advance(const CarView& car, Steer action, float seconds) {
  CarView out = car;
  const float distance = car.speed * seconds;
  if (action == Steer::None) {
    out.position += car.forward * distance + car.slide * seconds;
    return out;
  }
  const float side = SideOf(action);
  const float angle = distance / car.turnRadius;  // radians round the circle
  const glm::vec2 centre = car.position + car.right * (side * car.turnRadius);
  out.forward = car.forward * std::cos(angle) + car.right * (side * std::sin(angle));
  out.right = car.right * std::cos(angle) - car.forward * (side * std::sin(angle));
  out.position = centre - out.right * (side * car.turnRadius) + car.slide * seconds;
  return out;
}

float SegmentDistance(glm::vec2 p, const IslandView& w) {
  const glm::vec2 ab = w.b - w.a;
  const float t = std::clamp(glm::dot(p - w.a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
  return glm::distance(p, w.a + ab * t);
}

// Room between a circle of `radius` about `centre` and the walls (negative: it crosses one). An
// island is clear of the circle when it lies wholly outside it or wholly inside it.
float CircleRoom(glm::vec2 centre, float radius, const ArenaView& arena) {
  float room = std::min({centre.x - arena.min.x, arena.max.x - centre.x, centre.y - arena.min.y,
                         arena.max.y - centre.y}) - radius;
  for (const IslandView& w : arena.islands) {
    const float nearest = SegmentDistance(centre, w);
    const float farthest = std::max(glm::distance(centre, w.a), glm::distance(centre, w.b));
    room = std::min(room, std::max(nearest - radius, radius - farthest) - w.halfWidth);
  }
  return room;
}

float PointRoom(glm::vec2 p, const ArenaView& arena) { return CircleRoom(p, 0, arena); }

// How far the floor runs on from `p` along the unit direction `d` before the edge of a round
// piece (a robot's reach); endless when the line misses it or it lies behind.
float RoundRoomAhead(glm::vec2 p, glm::vec2 d, const IslandView& round) {
  const glm::vec2 to = round.a - p;
  const float along = glm::dot(to, d);
  const float missBy2 = glm::dot(to, to) - along * along;
  const float reach2 = round.halfWidth * round.halfWidth;
  if (missBy2 > reach2) return std::numeric_limits<float>::max();
  const float entry = along - std::sqrt(reach2 - missBy2);
  if (along + std::sqrt(reach2 - missBy2) < 0) return std::numeric_limits<float>::max();
  return std::max(0.0f, entry);
}

// How far the floor runs on from `p` along the unit direction `d` before a wall.
float RoomAhead(glm::vec2 p, glm::vec2 d, const ArenaView& arena) {
  float t = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 2; ++axis) {
    if (d[axis] > 1e-4f) t = std::min(t, (arena.max[axis] - p[axis]) / d[axis]);
    if (d[axis] < -1e-4f) t = std::min(t, (arena.min[axis] - p[axis]) / d[axis]);
  }
  for (const IslandView& w : arena.islands) {
    if (w.a == w.b) {
      t = std::min(t, RoundRoomAhead(p, d, w));
      continue;
    }
    // p + s d = a + u (b - a): solved by 2-D cross products.
    const glm::vec2 ab = w.b - w.a, ap = w.a - p;
    const float denom = d.x * ab.y - d.y * ab.x;
    if (std::abs(denom) < 1e-6f) continue;
    const float s = (ap.x * ab.y - ap.y * ab.x) / denom, u = (ap.x * d.y - ap.y * d.x) / denom;
    if (s >= 0 && u >= 0 && u <= 1) t = std::min(t, std::max(0.0f, s - w.halfWidth));
  }
  return t;
}

}  // namespace

float SteeringPlanner::Bearing(const CarView& car, glm::vec2 point) {
  const glm::vec2 to = point - car.position;
  return std::atan2(glm::dot(to, car.right), glm::dot(to, car.forward)) * kDegrees;
}

bool SteeringPlanner::Safe(const CarView& car, Steer action, const ArenaView& arena, float* clearance) {
  // The path while the action is held must stay clear, checked in a few steps.
  constexpr int kSteps = 4;
  float room = std::numeric_limits<float>::max();
  for (int i = 1; i <= kSteps; ++i)
    room = std::min(room, PointRoom(Advance(car, action, kHorizon * static_cast<float>(i) / kSteps).position, arena));
  // Then one of the two full circles from there must fit, drawn a little wider than planned
  // for the turns a knock slows down.
  const CarView end = Advance(car, action, kHorizon);
  const float radius = car.turnRadius * kEscapeWidening;
  float escape = std::numeric_limits<float>::lowest();
  for (float side : {-1.0f, 1.0f})
    escape = std::max(escape, CircleRoom(end.position + end.right * (side * radius), radius, arena));
  const float best = std::min(room, escape);
  if (clearance) *clearance = best;
  return best >= WallMargin(arena);
}

int SteeringPlanner::PassCount(const CarView& car, glm::vec2 target, const std::vector<glm::vec2>& zombies) {
  const float distance = glm::distance(car.position, target);
  const glm::vec2 along = distance > 1e-3f ? (target - car.position) / distance : car.forward;
  const IslandView pass{target - along * std::min(distance, kPassBefore), target + along * kPassBeyond};
  return static_cast<int>(
      std::count_if(zombies.begin(), zombies.end(), [&](glm::vec2 z) { return SegmentDistance(z, pass) <= kSweep; }));
}

std::optional<glm::vec2> SteeringPlanner::ChooseTarget(const CarView& car, const std::vector<glm::vec2>& zombies,
                                                       const ArenaView& arena) {
  // Reaching a point costs its distance plus the arc the car drives while turning to face it.
  // Zombies close to a wall are left for last: the car can only pass them at a slant.
  // A crowd knocks the car about as it ploughs through, so one with a wall close behind it (seen
  // from the car) is taken later too. What a pass there runs over makes the way worth it, never
  // the walls.
  auto cost = [&](glm::vec2 p) {
    const float distance = glm::distance(car.position, p);
    const float way = (distance + car.turnRadius * std::abs(Bearing(car, p)) / kDegrees) /
                      (1 + kPassWeight * static_cast<float>(PassCount(car, p, zombies)));
    if (arena.bold) return way;
    const float nearWall = std::max(0.0f, kWallMargin + car.turnRadius - PointRoom(p, arena));
    const glm::vec2 along = distance > 1e-3f ? (p - car.position) / distance : car.forward;
    const float wallBehind = std::max(0.0f, kRunOut * car.turnRadius - RoomAhead(p, along, arena));
    return way + kNearWallCost * (nearWall + wallBehind);
  };
  std::optional<glm::vec2> best;
  float bestCost = std::numeric_limits<float>::max();
  const size_t stride = (zombies.size() + kMaxCandidates - 1) / kMaxCandidates;
  for (size_t i = 0; i < zombies.size(); i += stride) {
    const float c = cost(zombies[i]);
    if (c < bestCost) bestCost = c, best = zombies[i];
  }
  // The zombie chased last time (it may have walked a little) keeps its place unless a clearly
  // cheaper one shows up, so the car does not dither between two crowds.
  if (target_) {
    std::optional<glm::vec2> kept;
    for (glm::vec2 z : zombies)
      if (glm::distance(*target_, z) < 1.0f && (!kept || glm::distance(*target_, z) < glm::distance(*target_, *kept)))
        kept = z;
    if (kept && cost(*kept) * kKeepTarget <= bestCost) return kept;
  }
  return best;
}

Steer SteeringPlanner::Pursue(const CarView& car, glm::vec2 target, const ArenaView& arena) const {
  // A turn carries on after release: aim from where the heading will settle, not where it is.
  const bool turning = car.glideDegrees > 0;
  const float bearing = Bearing(car, target) - (turning ? SideOf(last_) * car.glideDegrees : 0);
  const float aim = std::min(kAimDegrees, std::atan2(kAimMiss, glm::distance(car.position, target)) * kDegrees);
  if (std::abs(bearing) < aim) return Steer::None;
  Steer side = bearing > 0 ? Steer::Right : Steer::Left;
  // A target behind is reached by turning either way: take the side with more room.
  if (std::abs(bearing) > kBehindDegrees && !turning) {
    const float rightRoom = CircleRoom(car.position + car.right * car.turnRadius, car.turnRadius, arena);
    const float leftRoom = CircleRoom(car.position - car.right * car.turnRadius, car.turnRadius, arena);
    side = rightRoom >= leftRoom ? Steer::Right : Steer::Left;
  }
  // Reversing a live turn only throws its rate away; let it glide out first.
  if (turning && side != last_) return Steer::None;
  // A target inside the turning circle on its side is never reached by turning: drive on
  // until it falls outside.
  const glm::vec2 centre = car.position + car.right * (SideOf(side) * car.turnRadius);
  if (glm::distance(centre, target) < car.turnRadius * 0.95f) return Steer::None;
  return side;
}

Steer SteeringPlanner::Decide(const CarView& car, const std::vector<glm::vec2>& zombies, const ArenaView& arena) {
  target_ = ChooseTarget(car, zombies, arena);
  const Steer wanted = target_ ? Pursue(car, *target_, arena) : Steer::Right;  // nothing left: circle
  Steer chosen = wanted;
  if (!Safe(car, wanted, arena)) {
    // The first safe alternative; with none, whatever leaves the most room.
    const std::array<Steer, 3> options{Steer::None, Steer::Left, Steer::Right};
    float bestRoom = std::numeric_limits<float>::lowest();
    bool found = false;
    for (Steer option : options) {
      float room = 0;
      const bool safe = Safe(car, option, arena, &room);
      if (safe && !found) chosen = option, found = true;
      if (!found && room > bestRoom) bestRoom = room, chosen = option;
    }
  }
  if (chosen != Steer::None) last_ = chosen;
  return chosen;
}
