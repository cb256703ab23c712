#pragma once
// What a player sees of the active stage, as the autopilot's planner wants it: the car's pose
// and turning figures, the live zombies' ground positions, the floor inside the walls and the
// robots patrolling it.
// Everything is read from the session controller and the stage's own objects.
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "game/autoplay/SteeringPlanner.h"

class CarEngine;
class MainManager;
namespace engine {
class GameObject;
}

class StageView {
 public:
  // Degrees per second of turn for each unit of the car's turn rate value.
  static constexpr float kDegreesPerRate = 0.17453293f;

  // Whether a run is live: the car can be steered.
  static bool RunLive();
  // The current car, or nothing when there is none or it has no drive controller.
  static std::optional<CarView> Car(const MainManager& session);
  // The same from a car's controller (pose, cruising speed, turning circle, glide).
  static CarView FromEngine(const CarEngine& car);
  static std::vector<glm::vec2> Zombies(const MainManager& session);
  // How far inside the outer box a wall piece stands to count as an island, and a piece's length.
  static constexpr float kIslandInset = 1;
  static constexpr float kWallPieceLength = 4;

  // The stage's robots as round pieces of wall: each one's reach is how far ahead of it its grip
  // sphere ends (the robot turns to face a car near it before it swings).
  static std::vector<IslandView> Robots(const engine::GameObject& stage);

  // The box spanned by the stage's wall pieces, with the pieces standing inside it as islands;
  // nothing for a stage without walls.
  static std::optional<ArenaView> Arena(const engine::GameObject& stage);
};
