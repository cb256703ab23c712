#pragma once
// Turns one stage of the level description into its stage template: the StageMgr with its
// tuning, the backdrop, the ground tiles, the wall pieces round the arena and its islands,
// decoration scattered outside the walls (it never blocks: no collider, never on the floor the
// car drives), the "CarPoint", the crowds (each a ZombieGroup filling its DrawArea in the theme's
// zombie tint, a walking one with its DrawLine way path) and the robot patrols.
#include <nlohmann/json.hpp>

#include "tools/levelmaker/LevelBook.h"

namespace levelmaker {

class StageWriter {
 public:
  static constexpr float kPiece = 4;  // a wall piece's and a ground tile's length

  // `level` is the level's number for the tuning left to it (0 for a bonus arena, whose every
  // zombie carries money).
  static nlohmann::json Write(StageSpec stage, const ThemeSpec& theme, int level);
  // How many zombies a crowd's formation makes (the game's own formation rule).
  static int Zombies(const GroupSpec& group);
  // The DrawArea settings of a crowd.
  static nlohmann::json Area(const GroupSpec& group);

 private:
  static nlohmann::json Walls(const StageSpec& stage);
  static nlohmann::json Ground(const StageSpec& stage, const ThemeSpec& theme);
  static nlohmann::json Decoration(const StageSpec& stage, const ThemeSpec& theme);
  static nlohmann::json Group(const GroupSpec& group, int index, const glm::vec3& tint);
  static nlohmann::json Robots(const RobotSpec& robots, int index);
};

}  // namespace levelmaker
