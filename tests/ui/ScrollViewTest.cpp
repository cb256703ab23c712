/*
 * Drags a finger across a horizontal scroll view and checks how far its content moves, which drag
 * notifications are sent and whether a button on the content still clicks. The position is a
 * fraction of the travel, content width minus viewport width, so 100 canvas units of drag change
 * it by 0.1 here. The tests also cover the ends of the travel, a scaled screen, switching the view
 * off before and during a drag, and masking. Touches go through the fixture, one frame each.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/DragListener.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "tests/ui/UiFixture.h"

namespace {

using engine::ui::ScrollView;

// Writes the notifications down in order, so a missing, repeated or misplaced begin or end shows
// in one comparison.
class DragLog : public engine::Component, public engine::ui::DragListener {
 public:
  void OnBeginDrag() override { log += "begin;"; }
  void OnEndDrag() override { log += "end;"; }
  std::string log;
};

// A 500-wide viewport at x 100..600 over 1500-wide content (travel 1000), with a button on the
// content.
class Scrolling : public UiFixture {
 protected:
  Scrolling() {
    engine::GameObject* viewport = AddImage(canvasObject, "Viewport", {100, 100}, {500, 300});
    content = AddRect(viewport, "Content", {0, 0}, {1500, 300})->GetComponent<engine::ui::RectTransform>();
    item = AddImage(&content->gameObject(), "Item", {50, 50}, {200, 200})->AddComponent<engine::ui::Button>();
    item->AddListener([this] { ++clicks; });
    // Sits on the same object as the scroll view, where it receives the begin and end of that
    // view's drags.
    log = viewport->AddComponent<DragLog>();
    scroll = viewport->AddComponent<ScrollView>();
    scroll->content = content;
  }
  engine::ui::RectTransform* content = nullptr;
  engine::ui::Button* item = nullptr;
  ScrollView* scroll = nullptr;
  DragLog* log = nullptr;
  int clicks = 0;
};

TEST_F(Scrolling, DragMovesContentWithTheFingerAndNotifiesBeginAndEnd) {
  Press({500, 200});
  Move({490, 200});  // within the threshold: not a drag yet
  EXPECT_EQ(log->log, "");
  Move({300, 200});
  EXPECT_EQ(log->log, "begin;");
  // The position counts from the press point, including the part within the threshold: 500 - 200 =
  // 300 units. The 10 units upwards have no effect.
  Move({200, 210});
  Release({200, 210});
  EXPECT_EQ(log->log, "begin;end;");
  EXPECT_NEAR(scroll->normalizedPosition, 0.3f, 1e-5f) << "300 of 1000 units of travel";
  EXPECT_NEAR(content->anchoredPosition.x, -300.0f, 1e-3f);
}

TEST_F(Scrolling, DragStopsAtTheEndsAndScalesWithTheCanvas) {
  // One pixel is now 3 canvas units, so the press at (150, 60) falls on canvas point (450, 180),
  // inside the viewport.
  engine::Input::SetScreenSize({360, 640});  // a third of the reference
  scroll->SetNormalizedPosition(0.5f);
  Press({150, 60});
  Move({100, 60});   // 150 canvas units right to left
  EXPECT_NEAR(scroll->normalizedPosition, 0.65f, 1e-5f);
  // 450 pixels from the press are 1350 units, which would give 0.5 + 1.35 = 1.85; the position is
  // held at exactly 1.
  Move({-300, 60});  // far beyond the end
  Release({-300, 60});
  EXPECT_EQ(scroll->normalizedPosition, 1.0f);
}

TEST_F(Scrolling, DragOverAButtonDoesNotClickIt) {
  Press({200, 200});  // on the item
  EXPECT_TRUE(item->Pressed());
  Move({100, 200});
  EXPECT_FALSE(item->Pressed());
  // The finger is lifted over the item again, so only the drag in between can be what prevents the
  // click.
  Release({200, 200});
  EXPECT_EQ(clicks, 0);
  Tap({200, 200}, {200, 200});
  EXPECT_EQ(clicks, 1) << "a tap without moving still clicks";
}

TEST_F(Scrolling, DisabledScrollViewDoesNotDrag) {
  scroll->SetEnabled(false);
  Press({500, 200});
  Move({100, 200});
  Release({100, 200});
  EXPECT_EQ(scroll->normalizedPosition, 0.0f);
  EXPECT_EQ(log->log, "");
}

TEST_F(Scrolling, DisablingDuringADragEndsIt) {
  Press({500, 200});
  Move({300, 200});
  scroll->SetEnabled(false);
  // Checked without running a frame: disabling has to send the end itself, as the view takes no
  // further part in the touch.
  EXPECT_EQ(log->log, "begin;end;");
  Move({100, 200});
  Release({100, 200});
  EXPECT_NEAR(scroll->normalizedPosition, 0.2f, 1e-5f);
}

TEST_F(Scrolling, AMaskedViewportLetsNoTouchReachContentOutsideIt) {
  scroll->SetNormalizedPosition(0.2f);  // the item now spans x -50 .. 150, the viewport 100 .. 600
  Tap({50, 200}, {50, 200});
  EXPECT_EQ(clicks, 1) << "without a mask the part outside the viewport is still the item";
  scroll->gameObject().AddComponent<engine::ui::RectMask>();
  Tap({50, 200}, {50, 200});
  EXPECT_EQ(clicks, 1) << "masked off";
  EXPECT_EQ(engine::ui::EventSystem::ControlAt(scene(), {50, 200}), nullptr);
  // x 120 lies both in the viewport (from 100) and on the item (up to 150).
  Tap({120, 200}, {120, 200});
  EXPECT_EQ(clicks, 2) << "the visible part still clicks";
}

}  // namespace
