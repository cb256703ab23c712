#pragma once
// Spins its object about its own up axis.
#include "engine/core/Component.h"

class Rotate : public engine::Component {
 public:
  float rotateSpeed = 50;  // degrees per second

  static void DeclareFields(engine::Fields<Rotate>& f) { f.Add("rotateSpeed", &Rotate::rotateSpeed); }

  void Update() override;
};
