// The sample screen template, loaded from content in the headless app and touched like a
// player would: its buttons, its disabled button, its scroll view and the event system's answer
// for the steering.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/Harness.h"

namespace {

using engine::ui::Button;
using engine::ui::EventSystem;

// The sample scene is both the start scene and the only one listed, so these tests depend on no
// other scene.
testing_support::HarnessOptions SampleOptions() {
  testing_support::HarnessOptions o;
  o.scene = "UISample";
  o.scenes = {"UISample"};
  return o;
}

class SampleScreen : public ::testing::Test {
 protected:
  // One frame runs before a test looks up objects or reads tints.
  SampleScreen() : app(SampleOptions()) { app.RunFrames(1); }

  // The result is in screen pixels, the unit touches are given in. A wrong path fails the test and
  // yields (0, 0) instead of reading through a null pointer.
  glm::vec2 CentreOf(const std::string& path) {
    engine::GameObject* o = app.Find(path);
    EXPECT_NE(o, nullptr) << path;
    if (!o) return {};
    const engine::ui::UiRect r = o->GetComponent<engine::ui::RectTransform>()->ScreenRect();
    return (r.min + r.max) * 0.5f;
  }
  // Null both for a missing object and for one without a Button, so callers must check before use.
  Button* ButtonAt(const std::string& path) {
    engine::GameObject* o = app.Find(path);
    return o ? o->GetComponent<Button>() : nullptr;
  }

  testing_support::Harness app;
};

TEST_F(SampleScreen, ButtonsShowTheirPressAndTheDisabledOneIgnoresIt) {
  Button* claim = ButtonAt("UISample/Claim");
  Button* noThanks = ButtonAt("UISample/NoThanks");
  ASSERT_TRUE(claim && noThanks);
  EXPECT_EQ(noThanks->gameObject().GetComponent<engine::ui::Image>()->Tint(), noThanks->disabledColor);
  app.Press(CentreOf("UISample/Claim"));
  // Each touch gets a frame of its own, so a press and its release are never handled together.
  app.RunFrames(1);
  EXPECT_TRUE(claim->Pressed());
  EXPECT_TRUE(EventSystem::PressOrReleaseOverControl(app.Scene())) << "the steering leaves a button press alone";
  EXPECT_EQ(claim->gameObject().GetComponent<engine::ui::Image>()->Tint(), claim->pressedColor);
  app.Release(CentreOf("UISample/Claim"));
  app.RunFrames(1);
  EXPECT_FALSE(claim->Pressed());
  // The tint was checked before any touch; this press shows that the disabled button does not even
  // enter the pressed state.
  app.Press(CentreOf("UISample/NoThanks"));
  app.RunFrames(1);
  EXPECT_FALSE(noThanks->Pressed());
  app.Release(CentreOf("UISample/NoThanks"));
  app.RunFrames(1);
}

TEST_F(SampleScreen, APressOnTheOpenViewIsNotOverAControl) {
  const glm::vec2 screen(engine::Input::ScreenSize());
  app.Press({2, screen.y * 0.5f});  // the left margin beside the card: only the untouchable shade
  app.RunFrames(1);
  EXPECT_FALSE(EventSystem::PressOrReleaseOverControl(app.Scene()));
  app.Release({2, screen.y * 0.5f});
  app.RunFrames(1);
}

TEST_F(SampleScreen, ThePropListStartsWhereTheTemplateSaysAndDragsWithTheFinger) {
  auto* scroll = app.Find("UISample/Props")->GetComponent<engine::ui::ScrollView>();
  ASSERT_TRUE(scroll && scroll->content);
  // 1290 units of content in a 920-unit viewport: 370 of travel.
  EXPECT_NEAR(scroll->content->anchoredPosition.x, -0.35f * 370, 0.01f);
  const glm::vec2 from = CentreOf("UISample/Props");
  // Turns canvas units into pixels. This holds while the canvas is scaled by width, as on a
  // portrait screen.
  const float scale = engine::Input::ScreenSize().x / 1080.0f;
  app.Press(from);
  app.RunFrames(1);
  // Both moves are measured from the press point, so the second one ends at 74 units, not 111.
  app.Move(from - glm::vec2(37 * scale, 0));
  app.RunFrames(1);
  app.Move(from - glm::vec2(74 * scale, 0));
  app.RunFrames(1);
  app.Release(from - glm::vec2(74 * scale, 0));
  app.RunFrames(1);
  // 74 / 370 = 0.2 on top of the starting 0.35. Dragging left raises the position.
  EXPECT_NEAR(scroll->normalizedPosition, 0.55f, 0.01f) << "74 of 370 units further right";
}

}  // namespace
