#pragma once
// The screen "UIRunning", the run HUD: the steering guide of the very first run, the turn hints
// of levels 1 to 5, the banner of the last stage and the back button. Each opening is a new
// instance, so the guide and the hints are decided again each time it opens.
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Handlers.h"

class UIRunning : public engine::Component {
 public:
  static constexpr const char* UIName = "UIRunning";
  static constexpr const char* kGuideChild = "Guide";
  static constexpr int kLastTurnTipLevel = 5;  // the hints show in levels 1 to 5
  static constexpr float kLastStageSeconds = 2;

  engine::Handle<engine::ui::Image> turnLeftTips;
  engine::Handle<engine::ui::Image> turnRightTips;
  engine::Handle<engine::ui::Image> lastStageImage;
  engine::Handle<engine::Transform> Guide;

  static void DeclareFields(engine::Fields<UIRunning>& f);
  static void DeclareHandlers(engine::ui::Handlers<UIRunning>& h) {
    h.Add("OnReturnBtnClick", &UIRunning::OnReturnBtnClick);
  }

  void Start() override;

  // The last-stage banner for 2 s of game time.
  void ShowLastStage();
  void SetLastStageActive(bool active);
  // Hides the steering guide if it is showing.
  void OnBtnRunning();
  // The back button: close the HUD and go back to the home screen of the level.
  void OnReturnBtnClick();
  bool IsGuideShowing() const;
};
