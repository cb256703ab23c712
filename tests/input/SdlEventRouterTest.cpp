// SDL's window, mouse, finger and key events as the engine receives them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/platform/SdlEventRouter.h"

using namespace engine;

namespace {

// Passes hand-built SDL events through SdlEventRouter and checks where they come out. Mouse,
// finger and key events land in the static Input state and are read after BeginFrame, while focus,
// pause and quit reach the Recorder, which logs them as words in the order they came. The
// fixture's window has twice as many pixels as points, so a missed scaling step shows in the
// expected positions.
struct Recorder : PlatformEvents {
  std::vector<std::string> calls;
  void OnFocusChanged(bool hasFocus) override { calls.push_back(hasFocus ? "focus" : "blur"); }
  void OnPauseChanged(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
  void OnQuitRequested() override { calls.push_back("quit"); }
};

class Router : public ::testing::Test {
 protected:
  Router() {
    Input::Reset();
    router.SetWindowSize({270, 480}, {540, 960});  // a HiDPI window: two pixels per point
  }
  ~Router() override { Input::Reset(); }

  void Send(const SDL_Event& e) { router.Route(e, events); }
  // SDL_Event is a union, so the motion or the button part is filled to match the type. The
  // default device 0 stands for a real mouse, as opposed to SDL_TOUCH_MOUSEID.
  void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
      e.motion.which = which;
    } else {
      e.button.x = x;
      e.button.y = y;
      e.button.which = which;
      e.button.button = SDL_BUTTON_LEFT;
    }
    Send(e);
  }
  // As in SDL, x and y are fractions of the window from its top left corner, not points.
  void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    Send(e);
  }
  void Window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    Send(e);
  }
  void Key(SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    Send(e);
  }

  SdlEventRouter router;
  Recorder events;
};

TEST_F(Router, TheMouseArrivesInDrawablePixelsFromTheBottomLeft) {
  Mouse(SDL_MOUSEBUTTONDOWN, 10, 30);
  Mouse(SDL_MOUSEMOTION, 100, 0);
  Input::BeginFrame();
  EXPECT_TRUE(Input::PointerPressedThisFrame());
  // Points are doubled and y is flipped against the height of 960: (100, 0) becomes (200, 960 -
  // 0). Below, (135, 240) becomes (270, 960 - 480).
  EXPECT_EQ(Input::PointerPosition(), glm::vec2(200, 960));
  Mouse(SDL_MOUSEBUTTONUP, 135, 240);
  Input::BeginFrame();
  EXPECT_TRUE(Input::PointerReleasedThisFrame());
  EXPECT_EQ(Input::PointerPosition(), glm::vec2(270, 480));
}

TEST_F(Router, FingersGetSmallIdsAndMouseEventsMadeFromThemAreDropped) {
  Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f);
  Mouse(SDL_MOUSEBUTTONDOWN, 67, 120, SDL_TOUCH_MOUSEID);  // SDL's copy of that touch
  Finger(SDL_FINGERDOWN, 4242, 0.5f, 1.0f);
  Input::BeginFrame();
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  // 0.25 x 540 = 135 and 960 - 0.25 x 960 = 720. The second finger, at the very bottom with y 1.0,
  // comes out at 0.
  EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(135, 720));
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(1).position, glm::vec2(270, 0));

  Finger(SDL_FINGERUP, 9001, 0.25f, 0.25f);
  Finger(SDL_FINGERMOTION, 4242, 0.5f, 0.5f);
  Input::BeginFrame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
  Finger(SDL_FINGERDOWN, 777, 0.1f, 0.1f);
  Input::BeginFrame();
  ASSERT_EQ(Input::TouchCount(), 2);
  // Id 0 came free when finger 9001 was lifted, while 4242 keeps id 1. The list follows the order
  // of the presses, so the new finger stands second despite its lower id.
  EXPECT_EQ(Input::GetTouch(1).fingerId, 0) << "a new finger takes the lowest free id";
  Finger(SDL_FINGERMOTION, 5555, 0.1f, 0.1f);  // never went down
  Input::BeginFrame();
  EXPECT_EQ(Input::TouchCount(), 2);
}

TEST_F(Router, WindowAndAppEventsReachTheApp) {
  Window(SDL_WINDOWEVENT_FOCUS_LOST);
  Window(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_TRUE(router.Minimised());
  // A repeated minimise with no restore between must not pause twice; the expected list has a
  // single pause here.
  Window(SDL_WINDOWEVENT_MINIMIZED);
  Window(SDL_WINDOWEVENT_RESTORED);
  Window(SDL_WINDOWEVENT_FOCUS_GAINED);
  SDL_Event e{};
  // The mobile background and foreground events give the same pause and resume calls as minimising
  // and restoring a window.
  e.type = SDL_APP_WILLENTERBACKGROUND;
  Send(e);
  e.type = SDL_APP_DIDENTERFOREGROUND;
  Send(e);
  e.type = SDL_QUIT;
  Send(e);
  EXPECT_FALSE(router.Minimised());
  EXPECT_EQ(events.calls, (std::vector<std::string>{"blur", "pause", "resume", "focus", "pause", "resume", "quit"}));
}

TEST_F(Router, EscapeIsTheBackButtonAndF12AsksForOneScreenshot) {
  Key(SDLK_ESCAPE);
  Input::BeginFrame();
  EXPECT_TRUE(Input::BackPressedThisFrame());
  // The platform's back key counts as the same back press as Escape.
  Key(SDLK_AC_BACK);
  Key(SDLK_ESCAPE, true);  // key repeat is not a second press
  Input::BeginFrame();
  EXPECT_TRUE(Input::BackPressedThisFrame());
  EXPECT_FALSE(router.TakeScreenshotRequest());
  Key(SDLK_F12);
  EXPECT_TRUE(router.TakeScreenshotRequest());
  // Taking the request clears it, so one key press yields one screenshot.
  EXPECT_FALSE(router.TakeScreenshotRequest());
}

}  // namespace
