/*
 * Switches on an SDL event's type and acts at once, calling Input for keys, mouse and fingers, and
 * the caller's PlatformEvents for focus, pause and quit. A minimise and a screenshot key press are
 * also kept as flags, which the backend reads through Minimised and TakeScreenshotRequest. Both
 * position conversions use the sizes last given to SetWindowSize, so it has to run before the
 * first pointer event is routed. Minimise and background go through one shared paused flag.
 */
#include "engine/platform/SdlEventRouter.h"

#include <algorithm>
#include <utility>

#include "engine/input/Input.h"

namespace engine {
namespace {
constexpr SDL_FingerID kFree = -1;
}

void SdlEventRouter::SetWindowSize(glm::ivec2 windowSize, glm::ivec2 drawableSize) {
  // At least 1 each way, because MouseToPixels divides by the window size.
  window_ = glm::max(windowSize, glm::ivec2(1));
  drawable_ = glm::max(drawableSize, glm::ivec2(1));
}

glm::vec2 SdlEventRouter::MouseToPixels(int x, int y) const {
  // With a 540x960 window and a 1080x1920 drawable the scale is 2, so the mouse at (100, 200)
  // becomes (200, 1920 - 400) = (200, 1520).
  const glm::vec2 scale = glm::vec2(drawable_) / glm::vec2(window_);
  return {static_cast<float>(x) * scale.x, static_cast<float>(drawable_.y) - static_cast<float>(y) * scale.y};
}

glm::vec2 SdlEventRouter::FingerToPixels(float x, float y) const {
  // SDL gives finger positions as fractions of the window with y from the top: y = 0.25 on a
  // 1920-pixel drawable becomes 0.75 * 1920 = 1440.
  return {x * static_cast<float>(drawable_.x), (1.0f - y) * static_cast<float>(drawable_.y)};
}

int SdlEventRouter::FingerId(SDL_FingerID finger, bool down) {
  for (size_t i = 0; i < fingers_.size(); ++i)
    if (fingers_[i] == finger) return static_cast<int>(i);
  // A move or lift of a finger that was not seen going down gets -1, which Route skips.
  if (!down) return -1;
  auto free = std::find(fingers_.begin(), fingers_.end(), kFree);
  // The list grows only when no slot is free. With fingers A and B on 0 and 1, lifting A and
  // touching with C gives C id 0 while B keeps 1.
  if (free == fingers_.end()) free = fingers_.insert(fingers_.end(), kFree);
  *free = finger;
  return static_cast<int>(free - fingers_.begin());
}

void SdlEventRouter::ReleaseFinger(SDL_FingerID finger) {
  // The slot is marked free rather than erased, since erasing would shift the ids of later fingers
  // still down.
  std::replace(fingers_.begin(), fingers_.end(), finger, kFree);
}

bool SdlEventRouter::TakeScreenshotRequest() { return std::exchange(screenshot_, false); }

void SdlEventRouter::SetPaused(bool paused, PlatformEvents& events) {
  // Only a change is reported: minimise followed by background gives one OnPauseChanged(true), and
  // the first resume event of either kind ends the pause.
  if (paused == paused_) return;
  paused_ = paused;
  events.OnPauseChanged(paused);
}

void SdlEventRouter::RouteWindow(const SDL_WindowEvent& e, PlatformEvents& events) {
  switch (e.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: events.OnFocusChanged(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: events.OnFocusChanged(false); break;
    case SDL_WINDOWEVENT_MINIMIZED:
      minimised_ = true;
      SetPaused(true, events);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    // Maximising also ends the minimised state; otherwise BeginFrame would go on waiting for
    // events before each frame.
    case SDL_WINDOWEVENT_MAXIMIZED:
      minimised_ = false;
      SetPaused(false, events);
      break;
#ifdef __EMSCRIPTEN__
    // A page's tab hidden or shown again: the browser's counterpart of minimise and restore.
    case SDL_WINDOWEVENT_HIDDEN: SetPaused(true, events); break;
    case SDL_WINDOWEVENT_SHOWN: SetPaused(false, events); break;
#endif
    default: break;
  }
}

void SdlEventRouter::Route(const SDL_Event& e, PlatformEvents& events) {
  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: events.OnQuitRequested(); break;
    case SDL_APP_WILLENTERBACKGROUND: SetPaused(true, events); break;
    case SDL_APP_DIDENTERFOREGROUND: SetPaused(false, events); break;
    case SDL_WINDOWEVENT: RouteWindow(e.window, events); break;
    case SDL_KEYDOWN:
      // Auto-repeat is ignored, so holding Esc counts as one back press.
      if (e.key.repeat) break;
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) Input::PressBack();
      else if (e.key.keysym.sym == SDLK_F12) screenshot_ = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        Input::PointerDown(MouseToPixels(e.button.x, e.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        Input::PointerUp(MouseToPixels(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) Input::PointerMove(MouseToPixels(e.motion.x, e.motion.y));
      break;
    case SDL_FINGERDOWN: Input::FingerDown(FingerId(e.tfinger.fingerId, true), FingerToPixels(e.tfinger.x, e.tfinger.y)); break;
    case SDL_FINGERMOTION:
      if (const int id = FingerId(e.tfinger.fingerId, false); id >= 0)
        Input::FingerMove(id, FingerToPixels(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERUP:
      // The id is needed for FingerUp, so the slot is freed only afterwards.
      if (const int id = FingerId(e.tfinger.fingerId, false); id >= 0) {
        Input::FingerUp(id, FingerToPixels(e.tfinger.x, e.tfinger.y));
        ReleaseFinger(e.tfinger.fingerId);
      }
      break;
    default: break;
  }
}

}  // namespace engine
