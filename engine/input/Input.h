#pragma once
// Pointer and touch state for the frame. Events are queued as they arrive (SDL mouse and finger
// events, or injected by tests and the autopilot) and take effect together when the next frame
// begins, so "pressed this frame" holds for the whole of that frame.
//
// Screen positions are pixels with the origin at the bottom-left corner, y up. The primary
// pointer is the mouse, or the first finger on a touch screen. A mouse press also appears as a
// touch (finger id 0) so that touch code works on desktop.
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/Touch.h"

namespace engine {

class Input {
 public:
  // Primary pointer.
  static glm::vec2 PointerPosition();
  static bool PointerHeld();
  static bool PointerPressedThisFrame();
  static bool PointerReleasedThisFrame();

  static int TouchCount();
  static Touch GetTouch(int index);  // index < TouchCount(), in the order fingers went down

  // The back button (Android back, Esc on desktop) went down this frame.
  static bool BackPressedThisFrame();

  // The screen (the window's drawable area) in pixels.
  static glm::ivec2 ScreenSize();
  static void SetScreenSize(glm::ivec2 size);

  // Starts a frame: clears the last frame's presses and releases, then applies queued events.
  static void BeginFrame();
  // Queue events, by the platform and by tests.
  static void PointerDown(glm::vec2 position);
  static void PointerMove(glm::vec2 position);
  static void PointerUp(glm::vec2 position);
  static void FingerDown(int fingerId, glm::vec2 position);
  static void FingerMove(int fingerId, glm::vec2 position);
  static void FingerUp(int fingerId, glm::vec2 position, bool canceled = false);
  static void PressBack();
  // Back to no pointer and no touches (scene change, focus loss).
  static void Reset();

 private:
  struct State;
  struct Event;
  static State& S();
  static Touch* FindTouch(int fingerId);
  static void Apply(const Event& e);
  static void ApplyDown(int fingerId, glm::vec2 position);
  static void ApplyMove(int fingerId, glm::vec2 position);
  static void ApplyEnd(int fingerId, glm::vec2 position, bool canceled);
};

}  // namespace engine
