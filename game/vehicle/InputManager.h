#pragma once
// Turns the touch state into one steering value per physics step: +1 while the primary pointer
// is held on the right half of the screen, -1 on the left half (exactly the middle counts as
// left), 0 otherwise. Touches in the bottom band of kBottomBandPixels screen pixels count as no
// touch, and the press and release frames of a touch over an on-screen control do not steer.
// The value goes to a single listener (the player car), only while steering is live.
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

class InputManager : public engine::Component {
 public:
  // Absolute screen pixels above the bottom edge that never steer, whatever the resolution.
  static constexpr float kBottomBandPixels = 235;

  // The one listener of steering values; assigning replaces the previous one.
  std::function<void(float)> EventDrift;
  glm::vec3 mousePos{0.0f};  // pointer position (pixels) of the last step that steered
  float ScreenMiddle = 0;    // half the screen width in pixels, taken before the first frame
  float DriftValue = 0;      // the last steering value sent

  // The manager of the active scene (found there when none is cached or it was destroyed).
  static InputManager* Instance();

  bool CanDrift() const { return canDrift; }
  void SetCanDrift(bool value) { canDrift = value; }
  // +1 when the last steering touch was right of the middle, else -1.
  float MouseValue() const { return mousePos.x > ScreenMiddle ? 1.0f : -1.0f; }
  // Whether this frame's press or release is over an on-screen control.
  bool CheackUI() const;

  void Start() override;
  void FixedUpdate() override;

 private:
  bool canDrift = false;
};
