#pragma once
// A stage boundary: a trigger volume that wrecks the car when its body or a wheel enters it.
// Once the run is halted (the stage is over or the car is already wrecked) a wall only stops the
// car again, so pieces of a wreck never cost a second loss.
#include <string>

#include "engine/core/Component.h"


class Wall : public engine::Component {
 public:
  static constexpr float kFireAhead = 0.5f;     // the fire sits this far ahead of what hit
  static constexpr float kFireSeconds = 10;     // and burns this long

  std::string DieEff = "Effect_Car_MingHuo_A_01";  // fire effect (under "Effect/"); empty: none

  static void DeclareFields(engine::Fields<Wall>& f) { f.Add("DieEff", &Wall::DieEff); }

  void OnTriggerEnter(engine::Collider& other) override;

 private:
  // The fire on the hit transform's child "Chasis" (at the top level when there is none).
  void AttachFire(engine::Transform& hit) const;
};
