#pragma once
// A stage boundary: a trigger volume that wrecks the car when its body or a wheel enters it.
// Once the run is halted (the stage is over or the car is already wrecked) a wall only stops the
// car again, so pieces of a wreck never cost a second loss.
#include <string>

#include "engine/core/Component.h"


class Wall : public engine::Component {
 public:
  std::string DieEff = "Effect_Car_MingHuo_A_01";  // fire effect (under "Effect/"); empty: none

  static void DeclareFields(engine::Fields<Wall>& f) { f.Add("DieEff", &Wall::DieEff); }

  void OnTriggerEnter(engine::Collider& other) override;
};
