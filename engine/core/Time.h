#pragma once
// Game time, real time and the fixed physics step.
//
// Each frame the engine receives the real time since the previous frame, clamps it to
// kMaxFrameTime, and scales it by the global time scale to get the frame's game time. Physics
// runs in fixed steps of kFixedStep seconds of game time, counted by an accumulator. Real
// (unscaled) time is kept apart for the few things that must ignore slow motion.
#include <cstdint>

namespace engine {

class Time {
 public:
  static constexpr float kMaxFrameTime = 0.333f;
  static constexpr float kFixedStep = 0.02f;

  // Game seconds of this frame; inside a physics step, the fixed step.
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float FixedDeltaTime() { return kFixedStep; }
  // Game seconds since the engine started (advances once per frame).
  static double Now();
  // Real seconds since the engine started.
  static double RealTime();
  static double TimeSinceSceneLoad();
  static float TimeScale();
  static void SetTimeScale(float scale);
  // Frames begun so far: 1 during the first frame; between frames, the last frame's number.
  static uint64_t FrameCount();
  static bool InFixedStep();

  // Engine side: the clock of one engine instance.
  void BeginFrame(double realSeconds);
  // Number of fixed steps due this frame; call after BeginFrame.
  int TakeFixedSteps();
  void SetInFixedStep(bool inStep) { inFixedStep_ = inStep; }
  void MarkSceneLoaded() { sceneLoadTime_ = now_; }
  static void SetCurrent(Time* time);

 private:
  static Time& Current();

  double now_ = 0;
  double realNow_ = 0;
  double sceneLoadTime_ = 0;
  double accumulator_ = 0;
  float delta_ = 0;
  float unscaledDelta_ = 0;
  float timeScale_ = 1;
  uint64_t frameCount_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace engine
