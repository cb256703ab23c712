/*
 * Tests the harness that other tests stand on: queued pointer events, stepped frames, game time
 * and the store on disk. Pointer calls only take effect in the next RunFrames, after which the
 * static Input and Time show the result.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "tests/support/Harness.h"

using namespace engine;
using testing_support::Harness;

TEST(Harness, BootsTheStartSceneAndDrivesPointerAndTime) {
  Harness h;
  EXPECT_EQ(h.Scene().Name(), "Splash");
  ASSERT_TRUE(h.Find("Main Camera"));

  h.Press({100, 300});
  EXPECT_FALSE(Input::PointerHeld()) << "input takes effect when the next frame begins";
  h.RunFrames(1);
  EXPECT_TRUE(Input::PointerPressedThisFrame());
  EXPECT_TRUE(Input::PointerHeld());
  EXPECT_EQ(Input::PointerPosition(), glm::vec2(100, 300));
  h.Move({120, 310});
  h.RunFrames(1);
  EXPECT_FALSE(Input::PointerPressedThisFrame());
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  h.Release({120, 310});
  h.RunFrames(1);
  EXPECT_TRUE(Input::PointerReleasedThisFrame());
  EXPECT_FALSE(Input::PointerHeld());

  // At half speed one game second takes two real ones. The tolerances match in the same way: 1/60
  // of game time is 1/30 of real time.
  Time::SetTimeScale(0.5f);
  const double game = Time::Now(), real = Time::RealTime();
  h.AdvanceGameTime(1.0);
  EXPECT_NEAR(Time::Now() - game, 1.0, 1.0 / 60);
  EXPECT_NEAR(Time::RealTime() - real, 2.0, 1.0 / 30);
  Time::SetTimeScale(1);
}

TEST(Harness, StoreWritesReachTheDiskAtTheEndOfTheFrame) {
  Harness h;
  h.Prefs().SetInt("GameCount", 3);
  h.RunFrames(1);
  {
    // A second store loads from the folder, so it shows what is on disk and not what the harness
    // holds in memory.
    Prefs reread(h.DataDir());
    EXPECT_EQ(reread.GetInt("GameCount", 0), 3);
  }
  h.Prefs().SetString("CarName", "Car04");
  h.App().OnFocusChanged(false);  // focus loss saves at once, mid-frame
  Prefs reread(h.DataDir());
  EXPECT_EQ(reread.GetString("CarName", ""), "Car04");
}
