/*
 * Makes the awaiters that park a routine, each with a wait kind and either a due time or a
 * condition; timed waits fix their due time when the function is called.
 */
#include "engine/core/Routine.h"

#include "engine/core/Time.h"

namespace engine {

RoutineAwaiter WaitSeconds(float seconds) { return {{WaitKind::Seconds, Time::Now() + seconds, {}}}; }
RoutineAwaiter WaitRealSeconds(float seconds) { return {{WaitKind::RealSeconds, Time::RealTime() + seconds, {}}}; }
RoutineAwaiter NextFrame() { return {{WaitKind::NextFrame, 0, {}}}; }
RoutineAwaiter EndOfFrame() { return {{WaitKind::EndOfFrame, 0, {}}}; }
RoutineAwaiter WaitUntil(std::function<bool()> condition) { return {{WaitKind::Until, 0, std::move(condition)}}; }

Routine DelayRoutine(float delay, std::function<void()> action) {
  // Both parameters live in the coroutine frame, so the action outlasts the caller's copy.
  co_await WaitSeconds(delay);
  if (action) action();
}

}  // namespace engine
