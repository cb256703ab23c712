#pragma once
// The player car's steering listener: registers itself with the InputManager before its first
// frame (replacing any earlier car) and hands each steering value to the car's steering step.
// Any steering touch also starts the car and shows its trails and dust.
#include "engine/core/Component.h"

class CarEngine;

class CarUserControl : public engine::Component {
 public:
  // Any value past this is a touch (the values are -1, 0 or +1).
  static constexpr float kTouchThreshold = 0.95f;

  engine::Handle<CarEngine> m_Car;

  void Start() override;
  void OnDrift(float _drift);
};
