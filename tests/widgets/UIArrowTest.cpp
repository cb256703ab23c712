// The edge arrow: where a direction lands on the inset border of the canvas (the corner rule is
// strict, so the exact diagonal goes to a side), the taller canvas of a tall phone, the glide
// toward the target, and the real template aimed up before anything asks.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/widgets/UIArrow.h"
#include "tests/ui/UiFixture.h"

namespace {

// The default arrow on the 1080 x 1920 canvas: half sizes 540 x 960, 94 in from every edge, so
// the sides are at x = +-446 and the top and bottom at y = +-866; the corner slope is 960 / 540.
TEST(UIArrowPlacement, EveryDirectionLandsOnTheInsetBorder) {
  const UIArrow arrow;
  const glm::vec2 canvas(1080, 1920);
  const float k = 960.0f / 540.0f;
  struct Case {
    const char* what;
    glm::vec2 dir;
    glm::vec2 expected;
  };
  const Case cases[] = {
      {"right", {1, 0}, {446, 0}},
      {"left", {-1, 0}, {-446, 0}},
      {"x = 0 up: the centre", {0, 1}, {0, 0}},
      {"x = 0 down: the centre", {0, -1}, {0, 0}},
      {"up-right, shallow: right side", {1, 1}, {446, 446}},
      {"up-right, steep: top", {1, 2}, {433, 866}},
      {"up-left, shallow: left side", {-1, 1}, {-446, 446}},
      {"up-left, steep: top", {-1, 2}, {-433, 866}},
      {"down-left, shallow: left side", {-1, -1}, {-446, -446}},
      {"down-left, steep: bottom", {-1, -2}, {-433, -866}},
      {"down-right, shallow: right side", {1, -1}, {446, -446}},
      {"down-right, steep: bottom", {1, -2}, {433, -866}},
      {"exact diagonal up-right: right side", {540, 960}, {446, 446 * k}},
      {"exact diagonal up-left: left side", {-540, 960}, {-446, 446 * k}},
      {"exact diagonal down-left: left side", {-540, -960}, {-446, -446 * k}},
      {"exact diagonal down-right: right side", {540, -960}, {446, -446 * k}},
  };
  for (const Case& c : cases) {
    const glm::vec2 at = arrow.EdgePosition(c.dir, canvas);
    EXPECT_NEAR(at.x, c.expected.x, 1e-3) << c.what;
    EXPECT_NEAR(at.y, c.expected.y, 1e-3) << c.what;
  }
}

TEST(UIArrowPlacement, OnlyARelativelyTallerScreenMakesTheCanvasTaller) {
  const UIArrow arrow;
  struct Case {
    glm::vec2 screen;
    glm::vec2 canvas;
  };
  const Case cases[] = {
      {{1080, 1920}, {1080, 1920}},
      {{540, 960}, {1080, 1920}},    // the same shape: unchanged
      {{1440, 3200}, {1080, 2400}},  // taller: 1080 / 1440 x 3200
      {{1080, 1620}, {1080, 1920}},  // wider: unchanged
      {{1920, 1080}, {1080, 1920}},
  };
  for (const Case& c : cases) EXPECT_EQ(arrow.CanvasSize(c.screen), c.canvas) << c.screen.x << " x " << c.screen.y;
}

// The real template on a canvas: Arr turns to the direction, the number is written, and the
// arrow glides a tenth of a second's worth of the way each frame.
class UIArrowOnScreen : public UiFixture {
 protected:
  explicit UIArrowOnScreen(glm::ivec2 screen = {1080, 1920}) : UiFixture(screen) {
    engine::Resources::SetRoots({DD_CONTENT_DIR, DD_GENERATED_CONTENT_DIR});
    prefab = engine::Resources::Load("Prefabs/UI/UIArrow");
  }
  ~UIArrowOnScreen() override { engine::Resources::ClearCache(); }

  UIArrow* Make() {
    engine::GameObject* made = prefab ? prefab->Instantiate(scene(), &canvasObject->transform()) : nullptr;
    return made ? made->GetComponent<UIArrow>() : nullptr;
  }
  static glm::vec2 Position(UIArrow& a) { return a.GetComponent<engine::ui::RectTransform>()->anchoredPosition; }
  static float Angle(UIArrow& a) { return a.Arr->transform().LocalEulerAngles().z; }

  std::shared_ptr<const engine::Template> prefab;
};

TEST_F(UIArrowOnScreen, StartsAimedUpAtTheCentreThenTurnsAndGlidesToTheEdge) {
  UIArrow* arrow = Make();
  ASSERT_NE(arrow, nullptr);
  ASSERT_TRUE(arrow->Arr && arrow->txtNum);
  EXPECT_NEAR(Angle(*arrow), 90, 1e-3) << "aimed straight up";
  EXPECT_EQ(arrow->targetPos, glm::vec2(0, 0)) << "which is the centre";

  arrow->SetArrDir({0, -1});
  EXPECT_NEAR(std::fmod(Angle(*arrow) + 360, 360), 270, 1e-3);
  arrow->SetArrDir({-1, 0});
  EXPECT_NEAR(std::fmod(Angle(*arrow) + 360, 360), 180, 1e-3);
  EXPECT_EQ(arrow->targetPos, glm::vec2(-446, 0));
  arrow->SetTxtNum(17);
  EXPECT_EQ(arrow->txtNum->text, "17");

  Frame();  // 1/60 s: a sixth of the way
  EXPECT_NEAR(Position(*arrow).x, -446.0f / 6, 1e-3);
  Frame();
  EXPECT_NEAR(Position(*arrow).x, -446.0f / 6 - (446.0f - 446.0f / 6) / 6, 1e-3);
  engine.Frame(0.2);  // a long frame lands on the target and never overshoots it
  EXPECT_EQ(Position(*arrow), glm::vec2(-446, 0));
}

class UIArrowOnTallPhone : public UIArrowOnScreen {
 protected:
  UIArrowOnTallPhone() : UIArrowOnScreen({1440, 3200}) {}
};

TEST_F(UIArrowOnTallPhone, ReachesTheTopOfTheTallerCanvas) {
  UIArrow* arrow = Make();
  ASSERT_NE(arrow, nullptr);
  arrow->SetArrDir({0.4f, 1});  // slope 2.5: steeper than the corner of 1080 x 2400 (2.22)
  const float top = 1200 - arrow->ArrHeight_2;
  EXPECT_NEAR(arrow->targetPos.y, top, 1e-3);
  EXPECT_NEAR(arrow->targetPos.x, top / 2.5f, 1e-3);
}

}  // namespace
