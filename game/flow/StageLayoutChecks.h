#pragma once
// Where things stand in a stage, checked on its template before anyone plays it: every zombie a
// crowd's formation makes (and every zombie or robot placed by hand) stands on the floor inside
// the walls and clear of every wall piece, no crowd's or robot patrol's looping way path runs
// through a wall, and the car's start leaves room ahead to turn before the first wall. The floor
// is the box the wall pieces span (as the autopilot sees it); a wall is its piece's trigger box.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/ContentValidator.h"

class StageLayoutChecks {
 public:
  // Room a car needs ahead of its start to turn away from a wall: the widest drift circle of
  // the car types (radius 6) plus the car's half length and a margin.
  static constexpr float kTurnRoom = 8;
  // Half the width of a zombie and of a robot, kept clear of a wall's box.
  static constexpr float kZombieRadius = 0.2f;
  static constexpr float kRobotRadius = 0.8f;

  // Every stage of every level folder "Prefabs/GameScene/<n>" from 1 on, and the bonus arenas.
  static void CheckAll(engine::ContentCheckContext& c);
  // One stage template, `path` naming it in the errors.
  static void Check(const std::string& path, const engine::GameObject& stage, engine::ContentCheckContext& c);
};
