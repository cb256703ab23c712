/*
 * Queues pointer, finger and back events as they come and turns them into per-frame state. The
 * queueing calls only append to State::queue; BeginFrame clears the previous frame's flags, ages
 * the touches and passes the queued events in arrival order to Apply, which hands them to
 * ApplyDown, ApplyMove and ApplyEnd. Those keep the touch list and the single primary pointer in
 * step. The pointer and touch getters show no queued event until BeginFrame has run.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {
namespace {
constexpr int kMouseFinger = 0;
}

struct Input::Event {
  enum Kind { Down, Move, Up, Cancel, Hover, Back } kind;
  int finger;
  glm::vec2 position;
};

struct Input::State {
  std::vector<Event> queue;
  glm::vec2 pointer{0.0f};
  bool held = false;
  bool pressed = false;
  bool released = false;
  bool back = false;
  int primaryFinger = -1;  // the finger that drives the primary pointer, when there are touches
  std::vector<Touch> touches;
  glm::ivec2 screen{540, 960};
};

Input::State& Input::S() {
  static State state;
  return state;
}

glm::vec2 Input::PointerPosition() { return S().pointer; }
bool Input::PointerHeld() { return S().held; }
bool Input::PointerPressedThisFrame() { return S().pressed; }
bool Input::PointerReleasedThisFrame() { return S().released; }
bool Input::BackPressedThisFrame() { return S().back; }
int Input::TouchCount() { return static_cast<int>(S().touches.size()); }
// Touches keep their order, but indices shift down when an ended one is erased, so follow a finger
// across frames by fingerId, not by index.
Touch Input::GetTouch(int index) {
  auto& t = S().touches;
  if (index < 0 || index >= static_cast<int>(t.size())) return {};
  return t[static_cast<size_t>(index)];
}
glm::ivec2 Input::ScreenSize() { return S().screen; }
void Input::SetScreenSize(glm::ivec2 size) { S().screen = size; }

Touch* Input::FindTouch(int fingerId) {
  for (auto& t : S().touches)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

void Input::BeginFrame() {
  State& s = S();
  s.pressed = false;
  s.released = false;
  s.back = false;
  // Ended fingers are gone; the others are stationary until they move this frame.
  s.touches.erase(std::remove_if(s.touches.begin(), s.touches.end(),
                                 [](const Touch& t) {
                                   return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                 }),
                  s.touches.end());
  for (auto& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = glm::vec2(0.0f);
  }
  std::vector<Event> events;
  // Swapping empties the queue before anything is applied, so each event takes effect once.
  events.swap(s.queue);
  for (const Event& e : events) Apply(e);
}

void Input::FingerDown(int fingerId, glm::vec2 position) { S().queue.push_back({Event::Down, fingerId, position}); }
void Input::FingerMove(int fingerId, glm::vec2 position) { S().queue.push_back({Event::Move, fingerId, position}); }
void Input::FingerUp(int fingerId, glm::vec2 position, bool canceled) {
  S().queue.push_back({canceled ? Event::Cancel : Event::Up, fingerId, position});
}
void Input::PressBack() { S().queue.push_back({Event::Back, -1, glm::vec2(0.0f)}); }
void Input::PointerDown(glm::vec2 position) { FingerDown(kMouseFinger, position); }
void Input::PointerMove(glm::vec2 position) { S().queue.push_back({Event::Hover, kMouseFinger, position}); }
void Input::PointerUp(glm::vec2 position) { FingerUp(kMouseFinger, position); }

void Input::Apply(const Event& e) {
  switch (e.kind) {
    case Event::Back: S().back = true; return;
    case Event::Down: ApplyDown(e.finger, e.position); return;
    // Whether the button is down is read from the touch list: a press leaves a touch with the
    // mouse's id, and then the move is a drag.
    case Event::Hover:
      if (!FindTouch(e.finger)) {
        S().pointer = e.position;  // a mouse moving with no button held
        return;
      }
      ApplyMove(e.finger, e.position);
      return;
    case Event::Move: ApplyMove(e.finger, e.position); return;
    case Event::Up:
    case Event::Cancel: ApplyEnd(e.finger, e.position, e.kind == Event::Cancel); return;
  }
}

void Input::ApplyDown(int fingerId, glm::vec2 position) {
  State& s = S();
  if (Touch* t = FindTouch(fingerId)) {
    t->phase = TouchPhase::Began;  // down again within the frame it was lifted
    t->position = position;
  } else {
    s.touches.push_back(Touch{fingerId, position, glm::vec2(0.0f), TouchPhase::Began});
  }
  // While one finger drives the pointer, a further one is listed as a touch but leaves held and
  // pressed alone.
  if (s.primaryFinger >= 0) return;
  s.primaryFinger = fingerId;
  s.pointer = position;
  s.held = true;
  s.pressed = true;
}

void Input::ApplyMove(int fingerId, glm::vec2 position) {
  Touch* t = FindTouch(fingerId);
  if (!t) return;
  // Adds up, because several moves can arrive in one frame: x going 10, 13, 18 gives a delta of 3
  // + 5 = 8.
  t->deltaPosition += position - t->position;
  t->position = position;
  // A finger that went down and moved in the same frame stays Began, or the start of the touch
  // would be missed.
  if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
  if (fingerId == S().primaryFinger) S().pointer = position;
}

void Input::ApplyEnd(int fingerId, glm::vec2 position, bool canceled) {
  State& s = S();
  Touch* t = FindTouch(fingerId);
  if (!t) return;
  t->deltaPosition += position - t->position;
  t->position = position;
  t->phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
  if (fingerId != s.primaryFinger) return;
  // No finger still down takes over; the pointer stays free until the next ApplyDown. A tap queued
  // whole within one frame ends with pressed and released both true and held false.
  s.primaryFinger = -1;
  s.pointer = position;
  s.held = false;
  s.released = true;
}

void Input::Reset() {
  // Queued events are dropped with the rest of the state, and released is not raised. The screen
  // size survives because it describes the window, not the pointer.
  const glm::ivec2 screen = S().screen;
  S() = State{};
  S().screen = screen;
}

}  // namespace engine
