// A screen template wires its buttons by handler name, without code: the button's onClick
// names a handler that a screen component on the button or above it declares.
#include <gtest/gtest.h>

#include "engine/resources/Template.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Handlers.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/UiFixture.h"

namespace {

// Each handler appends its own word, so a single comparison shows which handlers ran, how often
// and in what order.
class UIClaimTest : public engine::Component {
 public:
  static void DeclareFields(engine::Fields<UIClaimTest>&) {}
  // The strings are what a template's onClick is matched against. OnNothingClick, used by the
  // Broken button, must stay undeclared here for the error test to work.
  static void DeclareHandlers(engine::ui::Handlers<UIClaimTest>& h) {
    h.Add("OnClaimBtnClick", &UIClaimTest::OnClaimBtnClick);
    h.Add("OnCloseBtnClick", &UIClaimTest::OnCloseBtnClick);
  }
  void OnClaimBtnClick() { log += "claim;"; }
  void OnCloseBtnClick() { log += "close;"; }
  std::string log;
};
// The template below names this component by its type string, so it has to be registered before a
// screen can be built from the text.
REGISTER_COMPONENT(UIClaimTest);
REGISTER_UI_HANDLERS(UIClaimTest);

// The screen root holds the handlers; its buttons sit two levels down. Claim covers x 100..400,
// Close x 600..900, both y 100..300.
constexpr const char* kScreen = R"({
  "name": "UIClaim", "components": [{"type": "UIClaimTest"}, {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
  "children": [{"name": "Panel", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
    "children": [
      {"name": "Claim", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [100, 100], "sizeDelta": [300, 200]},
                                       {"type": "Image"}, {"type": "Button", "onClick": "OnClaimBtnClick"}]},
      {"name": "Close", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [600, 100], "sizeDelta": [300, 200]},
                                       {"type": "Image"}, {"type": "Button", "onClick": "OnCloseBtnClick"}]},
      {"name": "Broken", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button", "onClick": "OnNothingClick"}]}]}]
})";

class HandlerBinding : public UiFixture {
 protected:
  HandlerBinding() {
    std::vector<engine::ContentError> errors;
    // The unknown handler name of the Broken button does not count as a content error: the list
    // stays empty and the problem is found in the log instead.
    auto root = engine::TemplateBuilder::Build("Test/UIClaim", kScreen, errors);
    EXPECT_TRUE(errors.empty());
    screenTemplate = std::make_unique<engine::Template>("Test/UIClaim", std::move(root));
    // Instantiated under the canvas, so the stretched root fills it and the buttons' offsets equal
    // screen pixels.
    screen = screenTemplate->Instantiate(scene(), &canvasObject->transform())->GetComponent<UIClaimTest>();
    Frame();
  }
  // As a member it is constructed before the constructor body runs, so it also captures what is
  // logged while the template is built and instantiated.
  testing_support::LogCapture logs;
  std::unique_ptr<engine::Template> screenTemplate;
  UIClaimTest* screen = nullptr;
};

TEST_F(HandlerBinding, ButtonsCallTheNamedHandlerOfTheirScreen) {
  // Stops here if the root has no UIClaimTest, since the last line reads through the pointer.
  ASSERT_NE(screen, nullptr);
  Tap({200, 200}, {200, 200});
  Tap({700, 200}, {700, 200});
  Tap({200, 200}, {700, 200});  // pressed on one, released on the other: neither
  EXPECT_EQ(screen->log, "claim;close;");
}

TEST_F(HandlerBinding, AnUndeclaredHandlerNameIsReportedWithTheButton) {
  bool reported = false;
  // Both names must occur in the same message, so an error about the button and another about the
  // handler would not add up to a pass.
  for (const std::string& e : logs.Errors())
    reported |= e.find("\"Broken\"") != std::string::npos && e.find("OnNothingClick") != std::string::npos;
  EXPECT_TRUE(reported);
}

}  // namespace
