/*
 * Flattens the 3D stage into the ground-plane figures that steering is planned with. World x and z
 * become the two coordinates of a glm::vec2 and height is dropped. Car, Zombies, Robots and Arena
 * each read the live objects anew and keep nothing between calls, so a result describes only the
 * moment it was taken.
 */
#include "game/autoplay/StageView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "game/enemies/Zombie.h"
#include "game/enemies/ZombieObstacleController.h"
#include "game/flow/MainManager.h"
#include "game/vehicle/CarEngine.h"
#include "game/vehicle/InputManager.h"
#include "game/vehicle/Wall.h"

namespace {
glm::vec2 Ground(const glm::vec3& p) { return {p.x, p.z}; }

glm::vec2 GroundDirection(const glm::vec3& v) {
  const glm::vec2 flat = Ground(v);
  const float length = glm::length(flat);
  // A vector pointing straight up or down has no ground direction; +z stands in for it, which
  // avoids dividing by zero.
  return length > 1e-6f ? flat / length : glm::vec2(0.0f, 1.0f);
}
}  // namespace

bool StageView::RunLive() {
  const InputManager* input = InputManager::Instance();
  return input && input->CanDrift();
}

std::optional<CarView> StageView::Car(const MainManager& session) {
  const auto* car = dynamic_cast<const CarEngine*>(session.mCarEngine.Get());
  if (!car) return std::nullopt;
  return FromEngine(*car);
}

CarView StageView::FromEngine(const CarEngine& car) {
  const engine::Transform& t = car.transform();
  CarView view;
  view.position = Ground(t.Position());
  view.forward = GroundDirection(t.Forward());
  view.right = GroundDirection(t.Right());
  // Taking the larger speed means a car that is still picking up pace is planned at its target
  // speed, with the wider circle that goes with it.
  view.speed = std::max(car.GetTargetSpeed(), car.speed);
  // A held turn starts at the minimum rate and only grows, so the circle at the larger of that
  // and the current rate is never tighter than the one the car drives.
  const float rate = std::max({car.rotateMinSpeed, car.CurrentRotateSpeed(), 1.0f});
  // For example, rate 1000 is about 174.5 degrees or 3.05 radians a second, so at speed 10 the
  // radius is about 3.28. The floor of 1 in the rate keeps the divisor above zero.
  const float radiansPerSecond = rate * kDegreesPerRate * 3.14159265f / 180.0f;
  view.turnRadius = view.speed / radiansPerSecond;
  // Released at the current rate, the turn decays linearly: rate^2 / (2 decay) rate-seconds.
  const float current = car.CurrentRotateSpeed();
  // A rate of 1000 with a decay of 2000 leaves 250 rate-seconds, or about 43.6 degrees of further
  // turn. Without decay the formula would divide by zero, so the glide is given as 0.
  view.glideDegrees = car.rotateSpeedDec > 0 ? current * current / (2 * car.rotateSpeedDec) * kDegreesPerRate : 0;
  return view;
}

std::vector<glm::vec2> StageView::Zombies(const MainManager& session) {
  std::vector<glm::vec2> out;
  out.reserve(session.ObjZombies.size());
  // Entries whose object is gone are skipped, so the result can be shorter than ObjZombies and its
  // indices do not match.
  for (const auto& zombie : session.ObjZombies)
    if (const Zombie* z = zombie.Get()) out.push_back(Ground(z->transform().Position()));
  return out;
}

std::vector<IslandView> StageView::Robots(const engine::GameObject& stage) {
  std::vector<IslandView> out;
  for (const ZombieObstacleController* robot : stage.GetComponentsInChildren<ZombieObstacleController>()) {
    const glm::vec2 p = Ground(robot->transform().Position());
    const engine::Transform* grip = robot->carPos.Get();
    const float gripAhead = grip ? glm::distance(p, Ground(grip->Position())) : 0;
    // Both ends are the same point, which makes the piece round. A robot without a carPos gets the
    // grip radius alone as its reach.
    out.push_back({p, p, gripAhead + ZombieObstacleController::kGripRadius});
  }
  return out;
}

std::optional<ArenaView> StageView::Arena(const engine::GameObject& stage) {
  const auto walls = stage.GetComponentsInChildren<Wall>();
  if (walls.empty()) return std::nullopt;
  ArenaView arena;
  // The box starts inside out, so the first wall sets both corners. It spans the centres of the
  // pieces, not their faces.
  arena.min = glm::vec2(1e30f);
  arena.max = glm::vec2(-1e30f);
  for (const Wall* wall : walls) {
    const glm::vec2 p = Ground(wall->transform().Position());
    arena.min = glm::min(arena.min, p);
    arena.max = glm::max(arena.max, p);
  }
  // A piece standing clear of the outer box is an island; a piece lies along its own X.
  for (const Wall* wall : walls) {
    const glm::vec2 p = Ground(wall->transform().Position());
    const glm::vec2 inside = glm::min(p - arena.min, arena.max - p);
    // Needs the finished box, hence the second pass. In a box from 0 to 40 on both axes, a piece
    // at (20, 0.5) is 0.5 from a side and belongs to the outer wall, while one at (20, 10) is 10
    // away and becomes an island.
    if (std::min(inside.x, inside.y) < kIslandInset) continue;
    // Half the length to either side of the centre: a piece at (20, 10) lying along x runs from
    // (18, 10) to (22, 10).
    const glm::vec2 along = GroundDirection(wall->transform().Right()) * (kWallPieceLength / 2);
    arena.islands.push_back({p - along, p + along});
  }
  return arena;
}
