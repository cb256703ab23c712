#pragma once
// The screen "UIRunning", the run HUD: the steering guide of the very first run, the turn hints
// of levels 1 to 5, the banner of the last stage, the back button, and one edge arrow per far
// zombie group pointing at it with its head count. Each opening is a new instance, so the guide
// and the hints are decided again each time it opens, and the arrows start from none.
#include <cstdint>
#include <map>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/resources/ResourceRef.h"
#include "engine/resources/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Handlers.h"

class UIArrow;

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
  std::shared_ptr<const engine::Template> UIArrPrefab;  // one edge arrow
  // The arrows made so far, one per target, by the target's instance id.
  struct TrackedArrow {
    engine::Handle<engine::GameObject> target;
    engine::Handle<UIArrow> arrow;
  };
  std::map<uint64_t, TrackedArrow> UIArrowDic;

  static void DeclareFields(engine::Fields<UIRunning>& f);
  static void DeclareHandlers(engine::ui::Handlers<UIRunning>& h) {
    h.Add("OnReturnBtnClick", &UIRunning::OnReturnBtnClick);
  }

  void Start() override;
  // Hides the arrows of targets that are gone or no longer in the scene: nothing will ask to
  // hide them any more.
  void Update() override;

  // The last-stage banner for 2 s of game time.
  void ShowLastStage();
  void SetLastStageActive(bool active);
  // Hides the steering guide if it is showing.
  void OnBtnRunning();
  // The back button: close the HUD and go back to the home screen of the level.
  void OnReturnBtnClick();
  bool IsGuideShowing() const;

  // Shows the arrow of `go` (made on first use), turned to `dir` with `num` on it.
  UIArrow* SetUIArrow(engine::GameObject& go, glm::vec2 dir, int num);
  // Hides the arrow of `go`, if it has one.
  void HideUIArrow(const engine::GameObject& go);
  // The arrow of `go`, or null.
  UIArrow* ArrowOf(const engine::GameObject& go) const;
};
