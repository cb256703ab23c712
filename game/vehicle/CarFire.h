#pragma once
// A wreck as the player sees it, the same whatever wrecked the car (a wall, a robot):
//  - the fire: the effect "Effect/" + `effect` on the hit object's child "Chasis" (at the top
//    level when it has none), half a unit ahead of it, burning for ten seconds;
//  - the crash: "Effect/" + kCrashEffect where the hit object is, a flash, sparks, dust and
//    loose panels (WreckDebris) in the colour of the car's paint, gone after the same ten seconds.
// Nothing for an empty name.
#include <string>

#include "engine/core/Transform.h"

class CarFire {
 public:
  static constexpr float kAhead = 0.5f;   // along the hit object's forward direction
  static constexpr float kSeconds = 10;
  static constexpr const char* kCrashEffect = "Effect_Car_ZhuangJi_A_01";

  static void Attach(const std::string& effect, engine::Transform& hit);

 private:
  static void Burn(const std::string& effect, engine::Transform& hit);
  static void Crash(engine::Transform& hit);
};
