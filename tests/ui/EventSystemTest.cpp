/*
 * Plays touches against a small button scene and checks which control receives them. The fixture's
 * touch helpers hand one finger event to the input and then run one frame, so each check sees the
 * state after the event system has handled that event. Button listeners append to one shared
 * string, which shows at once who clicked, how often and in what order. Other tests ask the event
 * system directly what lies under a point or a finger.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "tests/ui/UiFixture.h"

namespace {

using engine::ui::Button;
using engine::ui::EventSystem;

// Two buttons side by side on the reference-size screen, A at x 100..400 and B at x 600..900,
// both y 100..300 (screen pixels equal canvas units at 1080 x 1920).
class Clicks : public UiFixture {
 protected:
  Clicks() {
    a = AddButton("A", {100, 100});
    b = AddButton("B", {600, 100});
  }
  Button* AddButton(const std::string& name, glm::vec2 min) {
    Button* button = AddImage(canvasObject, name, min, {300, 200})->AddComponent<Button>();
    // The name is copied into the listener because the parameter no longer exists when a click
    // arrives. Appending rather than assigning makes a double click visible as "AA".
    button->AddListener([this, name] { clicked += name; });
    return button;
  }
  Button* a = nullptr;
  Button* b = nullptr;
  std::string clicked;
};

TEST_F(Clicks, PressAndReleaseOnOneButtonClicksItOnce) {
  Press({200, 200});
  EXPECT_TRUE(a->Pressed());
  EXPECT_EQ(clicked, "") << "no click on the press alone";
  // Both later points are still on A (390 < 400, 110 > 100), so moving within the button must not
  // lose the click.
  Move({380, 150});
  Release({390, 110});
  EXPECT_EQ(clicked, "A");
  EXPECT_FALSE(a->Pressed());
}

TEST_F(Clicks, ReleaseElsewhereClicksNeither) {
  // The first tap ends on the other button, the second in the gap between them (x 400..600).
  Tap({200, 200}, {700, 200});
  Tap({700, 200}, {500, 200});
  EXPECT_EQ(clicked, "");
  EXPECT_FALSE(a->Pressed());
}

TEST_F(Clicks, DisabledButtonNeverClicksAndShowsDisabledTint) {
  a->SetInteractable(false);
  Tap({200, 200}, {200, 200});
  EXPECT_EQ(clicked, "");
  EXPECT_EQ(a->gameObject().GetComponent<engine::ui::Image>()->Tint(), a->disabledColor);
  // Disabled while held: the release does not click either.
  Press({700, 200});
  EXPECT_EQ(b->gameObject().GetComponent<engine::ui::Image>()->Tint(), b->pressedColor);
  // Switched off between the press frame and the release frame, so the release meets a button that
  // was pressed but may no longer click.
  b->SetInteractable(false);
  Release({700, 200});
  EXPECT_EQ(clicked, "");
}

TEST_F(Clicks, HiddenScreenReceivesNothing) {
  canvasObject->SetActive(false);
  Tap({200, 200}, {200, 200});
  EXPECT_EQ(clicked, "");
  EXPECT_EQ(EventSystem::ControlAt(scene(), {200, 200}), nullptr);
  // The canvas comes back first, so the next lookup depends on the button's own active state
  // alone.
  canvasObject->SetActive(true);
  a->gameObject().SetActive(false);
  EXPECT_EQ(EventSystem::ControlAt(scene(), {200, 200}), nullptr);
}

TEST_F(Clicks, LaterSiblingOverlappingAnEarlierOneTakesThePress) {
  Button* top = AddButton("C", {300, 100});  // overlaps A on x 300..400
  Tap({350, 200}, {350, 200});
  EXPECT_EQ(clicked, "C");
  top->transform().SetAsFirstSibling();  // now drawn first, under A
  clicked.clear();
  Tap({350, 200}, {350, 200});
  EXPECT_EQ(clicked, "A");
}

TEST_F(Clicks, HigherCanvasTakesThePressWhateverTheTreeOrder) {
  engine::GameObject* overlay = scene().CreateObject("Overlay");
  // The overlay is created after the fixture's canvas and its button covers exactly A's rect, so
  // only the lower sort order can keep it underneath.
  overlay->AddComponent<engine::ui::Canvas>()->sortOrder = -1;
  Button* under = AddImage(overlay, "Under", {100, 100}, {300, 200})->AddComponent<Button>();
  under->AddListener([this] { clicked += "Under"; });
  Tap({200, 200}, {200, 200});
  EXPECT_EQ(clicked, "A");
}

TEST_F(Clicks, ImageThatIsNotARaycastTargetLetsThePressThrough) {
  // As a later sibling covering the whole screen, this image would take the press from A if it
  // were a raycast target.
  engine::GameObject* cover = AddImage(canvasObject, "Cover", {0, 0}, {1080, 1920});
  cover->GetComponent<engine::ui::Image>()->raycastTarget = false;
  Tap({200, 200}, {200, 200});
  EXPECT_EQ(clicked, "A");
}

TEST_F(Clicks, EventSystemAnswersForPressBesideAndHeld) {
  struct Case {
    const char* what;
    glm::vec2 point;
    bool overOnPress;
  };
  for (const Case& c : {Case{"over A", {200, 200}, true}, Case{"beside A", {500, 200}, false}}) {
    SCOPED_TRACE(c.what);
    // A finger id other than the default 0 shows that the pointer query goes by id.
    Press(c.point, 4);
    EXPECT_EQ(EventSystem::IsPointerOverControl(scene(), 4), c.overOnPress);
    EXPECT_EQ(EventSystem::PressOrReleaseOverControl(scene()), c.overOnPress);
    Frame();  // held: still over the control, but no longer the press frame
    EXPECT_EQ(EventSystem::IsPointerOverControl(scene(), 4), c.overOnPress);
    EXPECT_FALSE(EventSystem::PressOrReleaseOverControl(scene()));
    Release(c.point, 4);
    EXPECT_EQ(EventSystem::PressOrReleaseOverControl(scene()), c.overOnPress) << "the release frame";
    Frame();
    EXPECT_FALSE(EventSystem::PressOrReleaseOverControl(scene())) << "no touch at all";
    EXPECT_FALSE(EventSystem::IsPointerOverControl(scene(), 4));
  }
}

}  // namespace
