#pragma once
// Sweeps a highlight across an object: every loopTime seconds the highlight is shown at local
// x = -deltaX and slides along local x at `speed` until it passes +deltaX, where it hides.
#include "engine/core/Component.h"

class MoveLight : public engine::Component {
 public:
  engine::Handle<engine::GameObject> Ligth;  // the highlight
  float speed = 0;                           // local units per second
  float deltaX = 0;                          // the sweep runs from -deltaX to +deltaX
  float loopTime = 2;                        // seconds between the starts of two sweeps

  static void DeclareFields(engine::Fields<MoveLight>& f);

  void Start() override;
  void Update() override;

 private:
  void PutLightAtStart();

  float timer = 0;
};
