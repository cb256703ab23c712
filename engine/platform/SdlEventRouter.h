#pragma once
// Turns SDL events into the engine's: mouse and fingers into the input queue (in drawable
// pixels from the bottom-left corner, whatever the window's point size on a HiDPI screen),
// Esc and the Android back key into the back button, focus, minimise, background and quit
// into the app's events, F12 into a screenshot request. Mouse events SDL makes up from
// touches are dropped, since the fingers arrive themselves.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/platform/PlatformBackend.h"

namespace engine {

class SdlEventRouter {
 public:
  // The window's size in SDL's units (points) and its drawable size in pixels.
  void SetWindowSize(glm::ivec2 windowSize, glm::ivec2 drawableSize);
  void Route(const SDL_Event& event, PlatformEvents& events);

  bool Minimised() const { return minimised_; }
  // True once per F12 press.
  bool TakeScreenshotRequest();

 private:
  void RouteWindow(const SDL_WindowEvent& e, PlatformEvents& events);
  void SetPaused(bool paused, PlatformEvents& events);
  glm::vec2 MouseToPixels(int x, int y) const;
  glm::vec2 FingerToPixels(float x, float y) const;
  // Our small finger id for an SDL finger: the lowest free one from 0 when it goes down.
  int FingerId(SDL_FingerID finger, bool down);
  void ReleaseFinger(SDL_FingerID finger);

  glm::ivec2 window_{1, 1};
  glm::ivec2 drawable_{1, 1};
  std::vector<SDL_FingerID> fingers_;  // index: our finger id; kFree when unused
  bool minimised_ = false;
  bool paused_ = false;
  bool screenshot_ = false;
};

}  // namespace engine
