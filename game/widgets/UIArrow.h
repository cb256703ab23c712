#pragma once
// A HUD arrow on the edge of the screen that points at something off screen and carries a
// number (the run HUD shows one per far zombie group with its head count). SetArrDir turns the
// graphic `Arr` to the direction and picks the point where that direction leaves the canvas,
// inset by ArrWidth_2 / ArrHeight_2; every frame the arrow glides a tenth of a second's worth
// toward that point. The arrow's RectTransform is anchored at the middle of its parent, so
// positions are canvas units from the centre.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

class UIArrow : public engine::Component {
 public:
  static constexpr float kFollowRate = 10;  // the share of the way covered per second

  engine::Handle<engine::GameObject> Arr;
  engine::Handle<engine::ui::Text> txtNum;
  float ArrWidth_2 = 94;
  float ArrHeight_2 = 94;
  float ScreenW = 1080;
  float ScreenH = 1920;
  glm::vec2 targetPos{0.0f};

  static void DeclareFields(engine::Fields<UIArrow>& f);

  // Aims straight up before anything else does, which parks the arrow at the centre.
  void Awake() override;
  void Update() override;

  void SetArrDir(glm::vec2 dir);
  void SetTxtNum(int num);
  // Where the HUD's layout moves the arrow from its own place, so it does not cover its
  // neighbours (MarkerLayout); the glide toward targetPos goes on underneath.
  void SetLayoutOffset(glm::vec2 offset);
  glm::vec2 LayoutOffset() const { return layoutOffset_; }

  // The canvas the arrows are laid out on for a screen of `screen` pixels: ScreenW x ScreenH,
  // made taller (never narrower) on a screen relatively taller than that.
  glm::vec2 CanvasSize(glm::vec2 screen) const;
  // Where an arrow pointing along `dir` sits on a canvas of `canvas` units, from its centre.
  glm::vec2 EdgePosition(glm::vec2 dir, glm::vec2 canvas) const;

 private:
  glm::vec2 layoutOffset_{0.0f};
};
