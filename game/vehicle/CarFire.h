#pragma once
// Fire on a wrecked car, the same whatever wrecked it (a wall, a robot): the effect
// "Effect/" + `effect` on the hit object's child "Chasis" (at the top level when it has none),
// half a unit ahead of it, burning for ten seconds. Nothing for an empty name.
#include <string>

#include "engine/core/Transform.h"

class CarFire {
 public:
  static constexpr float kAhead = 0.5f;   // along the hit object's forward direction
  static constexpr float kSeconds = 10;

  static void Attach(const std::string& effect, engine::Transform& hit);
};
