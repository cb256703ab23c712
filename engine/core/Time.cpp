/*
 * Advances game and real clocks once per frame and turns game time into a count of fixed steps.
 * BeginFrame fills the accumulator that TakeFixedSteps then spends; the static getters read the
 * installed clock, or a fallback when there is none.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {
namespace {
Time* gCurrent = nullptr;
// Game time accumulates in doubles; a wait that is due within this margin is due.
constexpr double kStepEpsilon = 1e-7;
}  // namespace

void Time::SetCurrent(Time* time) { gCurrent = time; }
Time& Time::Current() {
  static Time fallback;
  return gCurrent ? *gCurrent : fallback;
}

float Time::DeltaTime() {
  const Time& t = Current();
  return t.inFixedStep_ ? kFixedStep : t.delta_;
}
float Time::UnscaledDeltaTime() { return Current().unscaledDelta_; }
double Time::Now() { return Current().now_; }
double Time::RealTime() { return Current().realNow_; }
double Time::TimeSinceSceneLoad() { return Current().now_ - Current().sceneLoadTime_; }
float Time::TimeScale() { return Current().timeScale_; }
void Time::SetTimeScale(float scale) { Current().timeScale_ = std::max(0.0f, scale); }
uint64_t Time::FrameCount() { return Current().frameCount_; }
bool Time::InFixedStep() { return Current().inFixedStep_; }

void Time::BeginFrame(double realSeconds) {
  ++frameCount_;
  unscaledDelta_ = static_cast<float>(std::clamp(realSeconds, 0.0, static_cast<double>(kMaxFrameTime)));
  delta_ = unscaledDelta_ * timeScale_;
  realNow_ += unscaledDelta_;
  now_ += delta_;
  accumulator_ += delta_;
}

int Time::TakeFixedSteps() {
  int steps = 0;
  // With 0.05 s accumulated this takes two steps and leaves about 0.01 s for later frames.
  while (accumulator_ + kStepEpsilon >= kFixedStep) {
    accumulator_ -= kFixedStep;
    ++steps;
  }
  // A step taken within the margin can leave a tiny negative remainder.
  if (accumulator_ < 0) accumulator_ = 0;
  return steps;
}

}  // namespace engine
