#pragma once
// Timed routines: C++20 coroutines that a component starts and owns.
//
//   Routine Blink(Handle<GameObject> light) {
//     co_await WaitSeconds(0.5f);       // game time, follows the time scale
//     if (light) light->SetActive(false);
//   }
//   StartRoutine(Blink(light));
//
// A started routine runs at once up to its first wait. Waits are resumed by the scene in the
// routine phase of a frame (after the every-frame callbacks), in the order the routines were
// started; a wait never resumes in the frame it began. EndOfFrame resumes after rendering.
// A routine dies with its component, and when its component's object is deactivated.
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/Coroutine.h"
#include "engine/core/SlabPool.h"

namespace engine {

enum class WaitKind { None, Seconds, RealSeconds, NextFrame, EndOfFrame, Until };

struct RoutineWait {
  WaitKind kind = WaitKind::None;
  double due = 0;
  std::function<bool()> until;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() {}
    static void* operator new(size_t size) { return SlabPool::Allocate(size); }
    static void operator delete(void* frame, size_t size) { SlabPool::Release(frame, size); }
  };
  using HandleType = coro::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(HandleType h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  HandleType Release() { return std::exchange(handle_, {}); }

 private:
  HandleType handle_;
};

// The awaitable every wait is made of: it parks the routine with its wait condition.
struct RoutineAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::HandleType h) { h.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};

RoutineAwaiter WaitSeconds(float seconds);      // game time
RoutineAwaiter WaitRealSeconds(float seconds);  // unscaled time
RoutineAwaiter NextFrame();
RoutineAwaiter EndOfFrame();
RoutineAwaiter WaitUntil(std::function<bool()> condition);

// Waits `delay` seconds of game time, then runs `action` if there is one.
Routine DelayRoutine(float delay, std::function<void()> action);

}  // namespace engine
