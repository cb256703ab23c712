// The seconds shown on a countdown ring: its fill times the countdown, rounded up.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/feel/RingSeconds.h"
#include "tests/core/SceneFixture.h"

namespace {

// The test sets a ring image's fill by hand, calls LateUpdate directly and reads the label, so no
// frames or running countdown are involved.
class RingSecondsTest : public SceneFixture {};

TEST_F(RingSecondsTest, ShowsTheWholeSecondsLeftRoundedUp) {
  engine::GameObject* ringObject = scene().CreateObject("Ring");
  auto* fill = ringObject->AddComponent<engine::ui::Image>();
  auto* label = scene().CreateObject("Seconds")->AddComponent<engine::ui::Text>();
  auto* seconds = ringObject->AddComponent<RingSeconds>();
  seconds->ring = fill;
  seconds->label = label;
  seconds->seconds = 10;
  // With 10 seconds in all, a fill of 0.55 is 5.5 s and shows 6s, while 0.9 is exactly 9 and must
  // not round up to 10. A negative fill shows 0s.
  const struct {
    float fill;
    const char* shown;
  } cases[] = {{1, "10s"}, {0.95f, "10s"}, {0.9f, "9s"}, {0.55f, "6s"}, {0.01f, "1s"}, {0, "0s"}, {-0.2f, "0s"}};
  for (const auto& c : cases) {
    fill->fillAmount = c.fill;
    seconds->LateUpdate();
    EXPECT_EQ(label->text, c.shown) << c.fill;
  }
}

}  // namespace
