#pragma once
// Shakes the main camera's picture when zombies die under the car (harder the more died in the
// frame) and when the car is wrecked, capped at `maxStrength`. It jiggles the camera's lens
// shift around its framing rather than moving the camera, so the chase camera's follow is left
// alone and the picture settles back exactly where it was. The shake counts real time, so it
// reads the same in the slow motion at the end of a run. Plays only with the juice switch on.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "game/feel/KillTally.h"

namespace engine {
class Camera;
}

class CameraShake : public engine::Component {
 public:
  float perKill = 0.012f;    // strength added by each kill, in halves of the screen
  float onWreck = 0.06f;     // strength added when the car is wrecked
  float maxStrength = 0.07f;
  float decay = 7;           // strength falls by e every 1/decay seconds
  float frequency = 23;      // wobbles per second

  static void DeclareFields(engine::Fields<CameraShake>& f);

  void Start() override;
  void LateUpdate() override;

  float Strength() const { return strength_; }
  // Adds `amount` to the shake, up to the cap.
  void Kick(float amount);

 private:
  bool CarJustWrecked();
  void Apply(float seconds);

  engine::Handle<engine::Camera> camera_;
  glm::vec2 framing_{0.0f};
  KillTally kills_;
  float strength_ = 0;
  float clock_ = 0;
  bool wrecked_ = false;
};
