#pragma once
// The autopilot's driving brain: from what a player sees of a stage (the car's pose, the live
// zombies, the arena inside the walls) it picks one touch per step: hold the left half, hold the
// right half, or nothing. The world is seen from above as the (x, z) plane.
//
// It chases the zombie that is cheapest to reach (distance plus the arc it takes to turn to it)
// for the crowd a pass through it runs over, so it ploughs through the thick of a crowd rather
// than picking off its edge, steering against the glide that carries a released turn on, and it
// never takes an action after which the car could no longer circle away from every wall.
#include <optional>
#include <vector>

#include <glm/glm.hpp>

enum class Steer { None = 0, Left = -1, Right = 1 };

// The car as the planner sees it.
struct CarView {
  glm::vec2 position{0.0f};
  glm::vec2 forward{0.0f, 1.0f};  // unit heading on the ground plane
  glm::vec2 right{1.0f, 0.0f};    // unit vector to the car's right (where Steer::Right turns)
  float speed = 8;                // cruising speed, units per second
  float turnRadius = 6;           // radius of the circle a held turn drives
  float glideDegrees = 20;        // how far a turn carries on after release, at the current rate
  glm::vec2 slide{0.0f};          // motion on top of driving forward (a knocked car slides on)
};

// A wall piece standing inside the arena (an island, a ring's middle): the line along its length
// and half its thickness. A robot is seen as a round piece of wall: one point (a == b) with its
// reach as the half thickness.
struct IslandView {
  glm::vec2 a{0.0f}, b{0.0f};
  float halfWidth = 0.26f;
};

// The free floor between the walls (where the car's centre may go, walls not yet allowed for).
struct ArenaView {
  glm::vec2 min{-20.0f, -30.0f};
  glm::vec2 max{20.0f, 30.0f};
  bool bold = false;  // the last zombies are out of easy reach: go closer to the walls for them
  std::vector<IslandView> islands;
};

class SteeringPlanner {
 public:
  // How far from a wall the car's centre must stay (its half length plus room to spare).
  static constexpr float kWallMargin = 2.0f;
  // The same for a bold arena, where zombies near the walls are no longer left for last.
  static constexpr float kBoldWallMargin = 1.0f;
  // Seconds an action is held before the car must still be able to circle away.
  static constexpr float kHorizon = 0.7f;
  // Bearing (degrees, beyond the glide) below which the car drives straight on, and the miss
  // (units to the side of the target) below which it does when that bearing is narrower: a far
  // target is aimed at more closely, so a pass goes through the thick of a crowd, not its edge.
  static constexpr float kAimDegrees = 8;
  static constexpr float kAimMiss = 0.35f;
  // A target once chosen stays unless another is this much cheaper (as a fraction).
  static constexpr float kKeepTarget = 0.75f;
  // Extra cost per unit a zombie stands inside the band along the walls where turning is cramped.
  static constexpr float kNearWallCost = 14;
  // Room (in turning radii) wanted beyond a zombie on the line the car comes in on.
  static constexpr float kRunOut = 5.0f;
  // Beyond this bearing (degrees) a target counts as behind the car.
  static constexpr float kBehindDegrees = 100;
  // The escape circles are checked this much wider than the planned turn.
  static constexpr float kEscapeWidening = 1.15f;
  // A pass runs over the zombies this close to its line (half the car's width and a zombie's).
  static constexpr float kSweep = 0.7f;
  // The stretch of a pass that counts: this far before a target on the line the car comes in
  // on (or from the car, when nearer) and this far beyond it.
  static constexpr float kPassBefore = 4, kPassBeyond = 3;
  // The way to a target (distance and turn) is divided by 1 + this x the zombies its pass runs over.
  static constexpr float kPassWeight = 0.25f;
  // At most this many zombies are weighed as targets each step (every n-th of a bigger crowd):
  // a pass over any of a crowd's zombies counts the rest of it anyway.
  static constexpr size_t kMaxCandidates = 48;

  // The touch for this step. `zombies` are the live zombies' ground positions.
  Steer Decide(const CarView& car, const std::vector<glm::vec2>& zombies, const ArenaView& arena);

  // The zombie chased by the last decision, if any.
  std::optional<glm::vec2> Target() const { return target_; }

  // Signed bearing (degrees, positive to the right) of `point` seen from the car.
  static float Bearing(const CarView& car, glm::vec2 point);
  // How many of `zombies` a pass from the car through `target` runs over (kSweep, kPassBefore,
  // kPassBeyond), the target included when it is one of them.
  static int PassCount(const CarView& car, glm::vec2 target, const std::vector<glm::vec2>& zombies);
  // Whether the car, after holding `action` for kHorizon, can still circle one way or the other
  // without coming within the wall margin of a wall; `clearance` gets the best room left.
  static bool Safe(const CarView& car, Steer action, const ArenaView& arena, float* clearance = nullptr);
  static float WallMargin(const ArenaView& arena) { return arena.bold ? kBoldWallMargin : kWallMargin; }

 private:
  std::optional<glm::vec2> ChooseTarget(const CarView& car, const std::vector<glm::vec2>& zombies,
                                         const ArenaView& arena);
  Steer Pursue(const CarView& car, glm::vec2 target, const ArenaView& arena) const;

  std::optional<glm::vec2> target_;
  Steer last_ = Steer::None;  // the last side held, for the glide after release
};
