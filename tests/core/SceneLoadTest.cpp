/*
 * Drives an Engine by hand through scene loads and checks on which frame, and on which thread,
 * each step happens. An asynchronous load runs the preparer, holds at progress 0.9 until
 * activation is allowed, and changes the active scene in a later Frame call. LoadSceneNow called
 * from inside a frame takes effect once that frame is over. The scene builders only report
 * success, so the tests are about order, not content.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/core/Engine.h"

using namespace engine;

TEST(SceneLoad, BackgroundLoadWaitsForActivation) {
  Engine engine;
  engine.SetSceneList({"Splash", "Game"});
  std::atomic<bool> release{false};
  std::atomic<int> preparedOnMain{0};
  const auto mainThread = std::this_thread::get_id();
  // The preparer blocks until the test sets release, which pins progress at 0 during the first
  // frame. Were it run on the main thread, that Frame call would never return, since release is
  // set only after it.
  engine.SetScenePreparer([&](const std::string&) {
    if (std::this_thread::get_id() == mainThread) ++preparedOnMain;
    while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  });
  engine.SetSceneBuilder([](Scene&, const std::string&) { return true; });
  engine.LoadSceneNow("Splash");

  auto op = engine.LoadSceneAsync(1);
  ASSERT_TRUE(op);
  op->SetAllowSceneActivation(false);
  engine.Frame(0.1);  // the main loop keeps running while the worker reads
  EXPECT_FLOAT_EQ(op->Progress(), 0.0f);
  release = true;
  while (op->Progress() < 0.9f) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  engine.Frame(0.1);
  EXPECT_EQ(engine.GetActiveScene()->Name(), "Splash") << "held back until activation is allowed";
  op->SetAllowSceneActivation(true);
  engine.Frame(0.1);
  EXPECT_EQ(engine.GetActiveScene()->Name(), "Game");
  EXPECT_TRUE(op->IsDone());
  EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
  EXPECT_EQ(preparedOnMain, 0);
  // The scene list has only the indices 0 and 1; an index beyond it gives an empty handle instead
  // of an operation.
  EXPECT_FALSE(engine.LoadSceneAsync(7));
}

// On a virtual clock the read must land on the same frame in every run, however slow the
// machine: without background threads it happens on the main loop at the end of the asking frame.
TEST(SceneLoad, WithoutBackgroundThreadsTheReadLandsAtTheEndOfTheAskingFrame) {
  Engine engine;
  engine.SetBackgroundThreads(false);
  engine.SetSceneList({"Splash", "Game"});
  const auto mainThread = std::this_thread::get_id();
  int preparedOnMain = 0;
  engine.SetScenePreparer([&](const std::string&) {
    if (std::this_thread::get_id() == mainThread) ++preparedOnMain;
  });
  engine.SetSceneBuilder([](Scene&, const std::string&) { return true; });
  engine.LoadSceneNow("Splash");

  auto op = engine.LoadSceneAsync(1);
  ASSERT_TRUE(op);
  op->SetAllowSceneActivation(false);
  EXPECT_FLOAT_EQ(op->Progress(), 0.0f) << "nothing is read before the frame ends";
  engine.Frame(0.1);
  EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
  EXPECT_EQ(preparedOnMain, 1);
  EXPECT_EQ(engine.GetActiveScene()->Name(), "Splash");
  op->SetAllowSceneActivation(true);
  engine.Frame(0.1);
  EXPECT_EQ(engine.GetActiveScene()->Name(), "Game");
  EXPECT_EQ(preparedOnMain, 1) << "read once";
}

namespace {
class SceneSwitcher : public Component {
 public:
  // The switch is asked for before LateUpdate of the same frame, so a count of 1 shows that the
  // old scene still got the rest of its frame.
  void Update() override { Engine::Current()->LoadSceneNow("Other"); }
  void LateUpdate() override { lateUpdates++; }
  // Static, so the count can be read after the switch without touching a component of the old
  // scene.
  static inline int lateUpdates = 0;
};
}  // namespace

TEST(SceneLoad, LoadingAtOnceDuringAFrameWaitsForTheFrameToEnd) {
  Engine engine;
  engine.SetSceneBuilder([](Scene&, const std::string&) { return true; });
  engine.LoadSceneNow("First");
  engine.GetActiveScene()->CreateObject("switcher")->AddComponent<SceneSwitcher>();
  engine.Frame(0.01);
  EXPECT_EQ(SceneSwitcher::lateUpdates, 1) << "the frame finished on the old scene";
  EXPECT_EQ(engine.GetActiveScene()->Name(), "Other");
}
