// The run HUD at the phone sizes it is laid out for: with edge arrows on every side (two of
// them pointing almost the same way on each edge) and the final-stage banner up, no two of the
// things it shows overlap and all of them are on the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/widgets/UIArrow.h"
#include "tests/screens/ScreensFixture.h"

namespace screens_test {
namespace {

using engine::ui::UiRect;

struct Shown {
  std::string name;
  UiRect rect;  // screen pixels
};

bool Overlap(const UiRect& a, const UiRect& b) {
  constexpr float kTolerance = 0.5f;  // pixel rounding
  return a.min.x + kTolerance < b.max.x && b.min.x + kTolerance < a.max.x && a.min.y + kTolerance < b.max.y &&
         b.min.y + kTolerance < a.max.y;
}

class HudLayout : public ScreensTest {
 protected:
  ~HudLayout() override { engine::Input::SetScreenSize(screenBefore); }

  // What the HUD shows now: its panels, buttons, hints and banner, and every arrow.
  std::vector<Shown> ShownRects(UIRunning& hud) {
    std::vector<Shown> out;
    engine::Transform& canvas = Ui().transform();
    for (const char* path : {"UIRunning/Back", "UIRunning/TurnLeft", "UIRunning/TurnRight", "UIRunning/LastStage",
                             "UILevelShow/Level", "UILevelShow/Stages", "UIMoney/Bar"}) {
      engine::Transform* found = canvas.Find(path);
      EXPECT_NE(found, nullptr) << path;
      if (found && found->gameObject().ActiveInHierarchy())
        out.push_back({path, found->gameObject().GetComponent<engine::ui::RectTransform>()->ScreenRect()});
    }
    for (int i = 0; i < hud.transform().ChildCount(); ++i) {
      engine::GameObject& child = hud.transform().GetChild(i)->gameObject();
      if (child.ActiveInHierarchy() && child.GetComponent<UIArrow>())
        out.push_back({"arrow " + std::to_string(i), child.GetComponent<engine::ui::RectTransform>()->ScreenRect()});
    }
    return out;
  }

  glm::ivec2 screenBefore = engine::Input::ScreenSize();
};

TEST_F(HudLayout, NothingOverlapsWithArrowsOnEverySideAndTheBannerUp) {
  const glm::ivec2 sizes[] = {{360, 640}, {540, 960}, {1080, 1920}};
  // Two nearly alike directions toward each edge and each corner region.
  const glm::vec2 directions[] = {{0.05f, 1},  {-0.05f, 1}, {0.05f, -1}, {-0.05f, -1}, {1, 0.1f},  {1, 0.15f},
                                  {-1, 0.1f},  {-1, 0.15f}, {1, 1.6f},   {-1, 1.6f},   {1, -0.5f}, {-1, -0.5f}};
  for (glm::ivec2 size : sizes) {
    SCOPED_TRACE(std::to_string(size.x) + " x " + std::to_string(size.y));
    engine::Input::SetScreenSize(screenBefore);
    LaunchWith(1);
    Tap(kMiddle);  // a run of level 1: the turn hints show
    UIRunning* hud = Screen<UIRunning>();
    ASSERT_NE(hud, nullptr);
    engine::Input::SetScreenSize(size);
    int n = 0;
    for (glm::vec2 dir : directions) {
      engine::GameObject* target = h->Scene().CreateObject("Far group " + std::to_string(n));
      hud->SetUIArrow(*target, dir, 10 + n++);
    }
    hud->ShowLastStage();
    h->AdvanceGameTime(1);

    const std::vector<Shown> shown = ShownRects(*hud);
    int arrows = 0;
    for (const Shown& s : shown) arrows += s.name.starts_with("arrow") ? 1 : 0;
    EXPECT_GE(arrows, static_cast<int>(std::size(directions)));
    const UiRect screen{{0, 0}, glm::vec2(size)};
    for (size_t i = 0; i < shown.size(); ++i) {
      const UiRect& r = shown[i].rect;
      EXPECT_TRUE(r.min.x >= -0.5f && r.min.y >= -0.5f && r.max.x <= screen.max.x + 0.5f && r.max.y <= screen.max.y + 0.5f)
          << shown[i].name << " leaves the screen";
      for (size_t j = i + 1; j < shown.size(); ++j)
        EXPECT_FALSE(Overlap(r, shown[j].rect)) << shown[i].name << " overlaps " << shown[j].name << ": (" << r.min.x << ", "
                                                 << r.min.y << ")-(" << r.max.x << ", " << r.max.y << ") and ("
                                                 << shown[j].rect.min.x << ", " << shown[j].rect.min.y << ")-("
                                                 << shown[j].rect.max.x << ", " << shown[j].rect.max.y << ")";
    }
  }
}

}  // namespace
}  // namespace screens_test
