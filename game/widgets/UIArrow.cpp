/*
 * Turns a direction into a resting point on the canvas edge and glides the arrow there. SetArrDir
 * sets targetPos, Update closes the distance each frame, and layoutOffset_ is a separate shift on
 * top that the glide never absorbs.
 */
#include "game/widgets/UIArrow.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

REGISTER_COMPONENT(UIArrow);

void UIArrow::DeclareFields(engine::Fields<UIArrow>& f) {
  f.Add("Arr", &UIArrow::Arr);
  f.Add("txtNum", &UIArrow::txtNum);
  f.Add("ArrWidth_2", &UIArrow::ArrWidth_2);
  f.Add("ArrHeight_2", &UIArrow::ArrHeight_2);
  f.Add("ScreenW", &UIArrow::ScreenW);
  f.Add("ScreenH", &UIArrow::ScreenH);
}

void UIArrow::Awake() { SetArrDir({0.0f, 1.0f}); }

void UIArrow::Update() {
  auto* rect = GetComponent<engine::ui::RectTransform>();
  if (!rect) return;
  // Clamped so a frame longer than 0.1 s lands on the target instead of overshooting.
  const float t = std::clamp(engine::Time::DeltaTime() * kFollowRate, 0.0f, 1.0f);
  rect->anchoredPosition = glm::mix(rect->anchoredPosition - layoutOffset_, targetPos, t) + layoutOffset_;
}

void UIArrow::SetLayoutOffset(glm::vec2 offset) {
  // Adds only the change from the previous offset, so repeating the same offset moves nothing.
  if (auto* rect = GetComponent<engine::ui::RectTransform>()) rect->anchoredPosition += offset - layoutOffset_;
  layoutOffset_ = offset;
}

void UIArrow::SetArrDir(glm::vec2 dir) {
  if (Arr) Arr->transform().SetLocalEulerAngles({0.0f, 0.0f, glm::degrees(std::atan2(dir.y, dir.x))});
  targetPos = EdgePosition(dir, CanvasSize(glm::vec2(engine::Input::ScreenSize())));
}

void UIArrow::SetTxtNum(int num) {
  if (txtNum) txtNum->text = std::to_string(num);
}

glm::vec2 UIArrow::CanvasSize(glm::vec2 screen) const {
  if (screen.x <= 0 || screen.y / screen.x <= ScreenH / ScreenW) return {ScreenW, ScreenH};
  return {ScreenW, ScreenW / screen.x * screen.y};
}

glm::vec2 UIArrow::EdgePosition(glm::vec2 dir, glm::vec2 canvas) const {
  // A vertical direction has no slope to divide by and goes to the centre.
  if (dir.x == 0) return {0.0f, 0.0f};
  const float hw = canvas.x / 2, hh = canvas.y / 2;
  const float s = dir.y / dir.x, k = hh / hw;
  // Steeper than the corner: the top or bottom edge; otherwise (the diagonal included) a side.
  const bool up = dir.y >= 0;
  // On a 1080 x 1920 canvas k is about 1.78: (1, 4) has s = 4, so it is steep and lands at (216.5,
  // 866); (1, 1) takes the side at (446, 446).
  const bool steep = (dir.x > 0) == up ? s > k : s < -k;
  if (steep) {
    const float y = up ? hh - ArrHeight_2 : ArrHeight_2 - hh;
    return {y / s, y};
  }
  const float x = dir.x > 0 ? hw - ArrWidth_2 : ArrWidth_2 - hw;
  return {x, s * x};
}
