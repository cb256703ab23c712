// Touch and pointer state across frames, from injected events.
#include <gtest/gtest.h>

#include <functional>

#include "engine/input/Input.h"

using namespace engine;

namespace {

// Injects finger, mouse and back-button events and checks what each frame sees of them. Events are
// queued and take effect at the next BeginFrame, so the tests send events, begin a frame and then
// read the state. Input is static and shared by the whole process, which is why the fixture resets
// it both before and after a test.
class Touches : public ::testing::Test {
 protected:
  Touches() { Input::Reset(); }
  ~Touches() override { Input::Reset(); }
  // The touch with this finger id, or null.
  static const Touch* Find(int finger) {
    // One static copy backs the returned pointer, so the next successful call overwrites it; use a
    // result before looking up another finger.
    static Touch found;
    for (int i = 0; i < Input::TouchCount(); ++i)
      if (Input::GetTouch(i).fingerId == finger) return &(found = Input::GetTouch(i));
    return nullptr;
  }
};

TEST_F(Touches, AFingerGoesThroughItsPhasesFrameByFrame) {
  struct Step {
    std::function<void()> events;  // queued before the frame begins
    TouchPhase phase;
    glm::vec2 position;
    glm::vec2 delta;
  };
  // Moves within a frame merge, and the delta is taken from the previous frame's position: (18,
  // 26) - (10, 20) = (8, 6), whatever the stop at (15, 20). A release brings its own last
  // movement, here (1, 1).
  const Step steps[] = {
      {[] { Input::FingerDown(3, {10, 20}); }, TouchPhase::Began, {10, 20}, {0, 0}},
      {[] {}, TouchPhase::Stationary, {10, 20}, {0, 0}},
      {[] { Input::FingerMove(3, {15, 20}); Input::FingerMove(3, {18, 26}); }, TouchPhase::Moved, {18, 26}, {8, 6}},
      {[] {}, TouchPhase::Stationary, {18, 26}, {0, 0}},
      {[] { Input::FingerUp(3, {19, 27}); }, TouchPhase::Ended, {19, 27}, {1, 1}},
  };
  int frame = 0;
  for (const Step& s : steps) {
    s.events();
    Input::BeginFrame();
    const Touch* t = Find(3);
    ASSERT_TRUE(t) << "frame " << frame;
    EXPECT_EQ(t->phase, s.phase) << "frame " << frame;
    EXPECT_EQ(t->position, s.position) << "frame " << frame;
    EXPECT_EQ(t->deltaPosition, s.delta) << "frame " << frame;
    ++frame;
  }
  Input::BeginFrame();
  EXPECT_EQ(Input::TouchCount(), 0) << "an ended touch is gone the frame after";
}

TEST_F(Touches, EventsTakeEffectWhenTheFrameBeginsAndHoldForAllOfIt) {
  Input::PointerDown({5, 5});
  EXPECT_FALSE(Input::PointerHeld());
  EXPECT_EQ(Input::TouchCount(), 0);
  Input::BeginFrame();
  EXPECT_TRUE(Input::PointerPressedThisFrame());
  Input::PointerUp({5, 5});  // arrives during the frame
  EXPECT_TRUE(Input::PointerHeld());
  Input::BeginFrame();
  EXPECT_FALSE(Input::PointerPressedThisFrame());
  EXPECT_TRUE(Input::PointerReleasedThisFrame());
  EXPECT_FALSE(Input::PointerHeld());

  // A tap inside one frame is both pressed and released in it.
  Input::FingerDown(0, {7, 8});
  Input::FingerUp(0, {7, 8});
  Input::BeginFrame();
  EXPECT_TRUE(Input::PointerPressedThisFrame());
  EXPECT_TRUE(Input::PointerReleasedThisFrame());
  EXPECT_FALSE(Input::PointerHeld());
  // One BeginFrame handles both events, so no frame ever reports this touch as Began; code that
  // waits for that phase would miss a quick tap.
  EXPECT_EQ(Find(0)->phase, TouchPhase::Ended);
}

TEST_F(Touches, TheFirstFingerDrivesThePointerAndOthersAreTouchesOnly) {
  Input::FingerDown(1, {100, 100});
  Input::BeginFrame();
  Input::FingerDown(2, {300, 300});
  Input::FingerMove(2, {310, 300});
  Input::BeginFrame();
  EXPECT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1) << "in the order they went down";
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began) << "a finger that moves in its first frame has still only begun";
  EXPECT_EQ(Input::PointerPosition(), glm::vec2(100, 100));
  EXPECT_FALSE(Input::PointerPressedThisFrame());

  // The last argument marks the touch as cancelled, so it ends as Canceled instead of Ended.
  Input::FingerUp(2, {310, 300}, true);
  Input::FingerMove(1, {120, 90});
  Input::BeginFrame();
  EXPECT_EQ(Find(2)->phase, TouchPhase::Canceled);
  EXPECT_FALSE(Input::PointerReleasedThisFrame()) << "only the first finger's release releases the pointer";
  EXPECT_EQ(Input::PointerPosition(), glm::vec2(120, 90));
  EXPECT_TRUE(Input::PointerHeld());
}

TEST_F(Touches, AMouseIsFingerZeroWhileHeldAndMovesThePointerWhenNot) {
  Input::PointerMove({40, 50});
  Input::BeginFrame();
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_EQ(Input::PointerPosition(), glm::vec2(40, 50)) << "hovering moves the pointer";
  Input::PointerDown({40, 50});
  // Press and move arrive in the same frame and still make one touch, at the later position.
  Input::PointerMove({45, 50});
  Input::BeginFrame();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(45, 50));
}

TEST_F(Touches, TheBackButtonCountsForOneFrame) {
  Input::PressBack();
  EXPECT_FALSE(Input::BackPressedThisFrame());
  Input::BeginFrame();
  EXPECT_TRUE(Input::BackPressedThisFrame());
  Input::BeginFrame();
  EXPECT_FALSE(Input::BackPressedThisFrame());
}

TEST_F(Touches, ResetDropsEverythingButTheScreenSize) {
  // Reset keeps this size, so the fixture's own reset leaves 720 x 1280 in place for tests that
  // run later in the same process.
  Input::SetScreenSize({720, 1280});
  Input::FingerDown(1, {1, 1});
  Input::BeginFrame();
  Input::FingerDown(2, {2, 2});  // still queued
  Input::Reset();
  // A press that had survived in the queue would only show up once a frame begins, so the checks
  // come after this call.
  Input::BeginFrame();
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_FALSE(Input::PointerHeld());
  EXPECT_EQ(Input::ScreenSize(), glm::ivec2(720, 1280));
}

}  // namespace
