/*
 * Tests the coroutines that components start: the order in which they resume, how waits follow
 * scaled time and frames, and when they are dropped. Each test creates an owner, starts routines
 * on it and moves time forward with RunFrames; a log or counter shows what has resumed.
 */
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "tests/core/SceneFixture.h"

using namespace engine;

namespace {

class Owner : public Component {};

class RoutineTest : public SceneFixture {
 protected:
  Owner* MakeOwner() { return scene().CreateObject("owner")->AddComponent<Owner>(); }
};

// The name is taken by value because the coroutine outlives the call that started it. The log is
// held by pointer and must live until the routine ends.
Routine Wait(float seconds, std::vector<std::string>* log, std::string name) {
  co_await WaitSeconds(seconds);
  log->push_back(name);
}

TEST_F(RoutineTest, RoutinesDueInTheSameFrameResumeInStartOrder) {
  Owner* owner = MakeOwner();
  std::vector<std::string> log;
  // The second is due earlier in game time but both fall due in the same frame.
  owner->StartRoutine(Wait(0.10f, &log, "first"));
  owner->StartRoutine(Wait(0.09f, &log, "second"));
  RunFrames(1, 0.2);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST_F(RoutineTest, WaitCountsScaledGameTime) {
  Owner* owner = MakeOwner();
  bool done = false;
  owner->DelayExec(0.5f, [&] { done = true; });
  Time::SetTimeScale(0.1f);
  const double realStart = Time::RealTime();
  int frames = 0;
  // At a scale of 0.1, 0.5 s of game time takes 5 s of real time, or 300 frames of 1/60 s. The
  // limit of 1000 keeps a wait that never ends from hanging the test.
  while (!done && frames < 1000) {
    RunFrames(1);
    ++frames;
  }
  // The scale is static state, so it is put back before the checks.
  Time::SetTimeScale(1);
  EXPECT_TRUE(done);
  EXPECT_NEAR(Time::RealTime() - realStart, 5.0, 1.0 / 60.0 + 1e-9);
  EXPECT_EQ(frames, 300);
}

TEST_F(RoutineTest, ZeroWaitNeverResumesInTheFrameItStarted) {
  Owner* owner = MakeOwner();
  int runs = 0;
  owner->DelayExec(0, [&] { ++runs; });
  EXPECT_EQ(runs, 0);
  RunFrames(1);
  EXPECT_EQ(runs, 1);
}

TEST_F(RoutineTest, RoutinesDieWithTheirComponentAndWithDeactivation) {
  Owner* destroyed = MakeOwner();
  Owner* deactivated = MakeOwner();
  Owner* survivor = MakeOwner();
  int calls = 0;
  for (Owner* o : {destroyed, deactivated, survivor}) o->DelayExec(0.1f, [&calls] { ++calls; });
  scene().Destroy(destroyed);
  deactivated->gameObject().SetActive(false);
  // Ten frames are about 0.167 s, past the 0.1 s delay, so only the survivor's call counts. The
  // zero count below shows that the other routines were removed too.
  RunFrames(10);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(scene().Routines().Count(), 0u);
}

Routine EndOfFrameProbe(std::vector<std::string>* log) {
  log->push_back("started");
  co_await EndOfFrame();
  log->push_back("end of frame " + std::to_string(Time::FrameCount()));
  co_await NextFrame();
  log->push_back("next frame " + std::to_string(Time::FrameCount()));
}

TEST_F(RoutineTest, EndOfFrameAndNextFrameWaits) {
  Owner* owner = MakeOwner();
  std::vector<std::string> log;
  owner->StartRoutine(EndOfFrameProbe(&log));
  RunFrames(2);
  // The first wait ends within frame 1, and NextFrame then resumes in frame 2 rather than later in
  // the same one.
  EXPECT_EQ(log, (std::vector<std::string>{"started", "end of frame 1", "next frame 2"}));
}

TEST_F(RoutineTest, RoutineMayStopItselfAndStartOthers) {
  Owner* owner = MakeOwner();
  int chained = 0;
  owner->DelayExec(0.05f, [&] {
    // This stops the routine that is running the callback. The one started after it must survive
    // and fires at about 0.1 s, within the ten frames.
    owner->StopAllRoutines();
    owner->DelayExec(0.05f, [&] { ++chained; });
  });
  RunFrames(10);
  EXPECT_EQ(chained, 1);
}

}  // namespace
