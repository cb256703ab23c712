#pragma once
// What the car's controller asks of the props fitted to it. The props themselves (lightning,
// missiles, mine, chainsaw) live in game/powerups, which builds on the car; the session gives
// every car it creates one component implementing this, and CarEngine finds it on its object.
#include "engine/core/Component.h"

class PropMount : public engine::Component {
 public:
  // Mounts and arms prop `propid` (1 lightning, 2 missiles, 3 mine, 4 chainsaw); other ids do
  // nothing.
  virtual void CreateProp(int propid) = 0;
  // Removes every prop object that still exists, a mine already stuck on a zombie included.
  virtual void ClearProp() = 0;
  // Once a frame, after the forward motion, while the car is started and on the ground.
  virtual void UpdateProps() = 0;
};
