// A toggle flips on a click, shows the sprite of its new state and tells its screen's value
// handler; showing a stored state tells no one; a missing handler or button is reported.
#include <gtest/gtest.h>

#include "engine/resources/Template.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Handlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/UiFixture.h"

namespace {

// Root component of the test screen. It appends each OnSwitch call in order, so a log of "on;off;"
// proves both the values and that there were exactly two calls.
class UISwitchTest : public engine::Component {
 public:
  static void DeclareFields(engine::Fields<UISwitchTest>&) {}
  static void DeclareHandlers(engine::ui::Handlers<UISwitchTest>& h) { h.Add("OnSwitch", &UISwitchTest::OnSwitch); }
  void OnSwitch(bool on) { log += on ? "on;" : "off;"; }
  std::string log;
};
// The JSON below names the component type and its handler as strings, so both have to be
// registered before the template is built.
REGISTER_COMPONENT(UISwitchTest);
REGISTER_UI_HANDLERS(UISwitchTest);

// The switch covers x 100..400, y 100..300.
constexpr const char* kScreen = R"({
  "name": "UISwitch", "components": [{"type": "UISwitchTest"}, {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
  "children": [
    {"name": "Switch", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [100, 100], "sizeDelta": [300, 200]},
      {"type": "Image"}, {"type": "Button"},
      {"type": "Toggle", "isOn": false, "onSprite": "Toggle/On", "offSprite": "Toggle/Off", "onValueChanged": "OnSwitch"}]},
    {"name": "Unbound", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}, {"type": "Toggle", "onValueChanged": "OnNothing"}]},
    {"name": "NoButton", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Toggle"}]}]
})";

class ToggleTest : public UiFixture {
 protected:
  ToggleTest() {
    std::vector<engine::ContentError> errors;
    auto root = engine::TemplateBuilder::Build("Test/UISwitch", kScreen, errors);
    EXPECT_TRUE(errors.empty());
    screenTemplate = std::make_unique<engine::Template>("Test/UISwitch", std::move(root));
    screen = screenTemplate->Instantiate(scene(), &canvasObject->transform())->GetComponent<UISwitchTest>();
    toggle = screen->transform().Find("Switch")->gameObject().GetComponent<engine::ui::Toggle>();
    // One frame runs before any test body, so the tests see the toggles as they are after their
    // first frame.
    Frame();
  }
  const std::string& Sprite() { return toggle->gameObject().GetComponent<engine::ui::Image>()->sprite; }
  // A member, so it exists before the constructor body runs and also catches what is logged while
  // the screen is instantiated.
  testing_support::LogCapture logs;
  std::unique_ptr<engine::Template> screenTemplate;
  UISwitchTest* screen = nullptr;
  engine::ui::Toggle* toggle = nullptr;
};

TEST_F(ToggleTest, AClickFlipsItShowsTheNewSpriteAndTellsTheHandler) {
  ASSERT_NE(toggle, nullptr);
  EXPECT_EQ(Sprite(), "Toggle/Off");
  // Each Tap takes two frames, press then release. (200, 200) lies on the switch, so the first tap
  // turns it on and the second off.
  Tap({200, 200}, {200, 200});
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_EQ(Sprite(), "Toggle/On");
  Tap({200, 200}, {200, 200});
  Tap({200, 200}, {700, 700});  // released elsewhere: no click
  EXPECT_EQ(screen->log, "on;off;");
  EXPECT_EQ(Sprite(), "Toggle/Off");

  // Changes the state and the sprite but not the log, which leaves the toggle already on for the
  // SetIsOn call below.
  toggle->SetIsOnWithoutNotify(true);
  EXPECT_EQ(Sprite(), "Toggle/On");
  toggle->SetIsOn(true);  // no change: no one is told
  EXPECT_EQ(screen->log, "on;off;");
}

// The body only reads the log: both messages come from the constructor, which instantiates the
// screen and runs its frame.
TEST_F(ToggleTest, AMissingHandlerOrButtonIsReportedWithTheToggleName) {
  EXPECT_TRUE(logs.Contains("Toggle \"Unbound\": onValueChanged \"OnNothing\""));
  EXPECT_TRUE(logs.Contains("Toggle \"NoButton\" needs a Button"));
}

}  // namespace
