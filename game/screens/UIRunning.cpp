/*
 * Decides once per opening, in Start, which hints of the run HUD stay visible, and keeps one
 * reusable edge arrow per target in UIArrowDic. SetUIArrow makes or wakes an arrow, HideUIArrow
 * puts it to sleep, and Update does the same for targets that can no longer ask. Entries are
 * hidden but not erased, so a target that comes back gets its old arrow.
 */
#include "game/screens/UIRunning.h"

#include "game/screens/UIManager.h"
#include "game/session/Global.h"
#include "game/session/Session.h"
#include "game/widgets/UIArrow.h"

REGISTER_COMPONENT(UIRunning);
REGISTER_UI_HANDLERS(UIRunning);

void UIRunning::DeclareFields(engine::Fields<UIRunning>& f) {
  f.Add("turnLeftTips", &UIRunning::turnLeftTips);
  f.Add("turnRightTips", &UIRunning::turnRightTips);
  f.Add("lastStageImage", &UIRunning::lastStageImage);
  f.Add("UIArrPrefab", &UIRunning::UIArrPrefab);
}

void UIRunning::Start() {
  SetLastStageActive(false);
  Guide = transform().Find(kGuideChild);
  Global& global = Global::Instance();
  // Read before the count goes up: a count of 0 shows the guide and becomes 1, so the next opening
  // hides it.
  const bool firstRun = global.GameCount() <= 0;
  if (Guide) Guide->gameObject().SetActive(firstRun);
  if (firstRun) global.SetGameCount(global.GameCount() + 1);
  const Session* session = Session::Instance();
  // The stored level is zero-based: 4 is level 5 and keeps the hints, 5 is level 6 and hides them.
  if (session && session->GetCurUserLevel() + 1 > kLastTurnTipLevel) {
    if (turnLeftTips) turnLeftTips->gameObject().SetActive(false);
    if (turnRightTips) turnRightTips->gameObject().SetActive(false);
  }
}

void UIRunning::ShowLastStage() {
  SetLastStageActive(true);
  DelayExec(kLastStageSeconds, [this] { SetLastStageActive(false); });
}

void UIRunning::SetLastStageActive(bool active) {
  if (lastStageImage) lastStageImage->gameObject().SetActive(active);
}

void UIRunning::OnBtnRunning() {
  if (IsGuideShowing()) Guide->gameObject().SetActive(false);
}

bool UIRunning::IsGuideShowing() const { return Guide && Guide->gameObject().ActiveSelf(); }

// Leaving the run cancels everything it had scheduled (a stage change, a won level's result, the
// continue offer after a wreck), so none of it lands on the home screen.
void UIRunning::OnReturnBtnClick() {
  if (UIManager* ui = UIManager::Instance()) ui->CloseUIByName(UIName);
  if (Session* session = Session::Instance()) session->LeaveRun();
}

void UIRunning::Update() {
  for (auto& [id, tracked] : UIArrowDic)
    if (tracked.arrow && (!tracked.target || !tracked.target->ActiveInHierarchy()))
      tracked.arrow->gameObject().SetActive(false);
}

UIArrow* UIRunning::SetUIArrow(engine::GameObject& go, glm::vec2 dir, int num) {
  // Indexing inserts an empty entry on first use. Without a prefab its arrow stays null, the call
  // returns null and the next one tries again.
  TrackedArrow& tracked = UIArrowDic[go.InstanceId()];
  if (!tracked.arrow && UIArrPrefab) {
    engine::GameObject* made = UIArrPrefab->Instantiate(*GetScene(), &transform());
    tracked = {&go, made ? made->GetComponent<UIArrow>() : nullptr};
  }
  UIArrow* arrow = tracked.arrow.Get();
  if (!arrow) return nullptr;
  // Update or HideUIArrow may have switched a reused arrow off.
  arrow->gameObject().SetActive(true);
  arrow->SetArrDir(dir);
  arrow->SetTxtNum(num);
  return arrow;
}

void UIRunning::HideUIArrow(const engine::GameObject& go) {
  if (UIArrow* arrow = ArrowOf(go)) arrow->gameObject().SetActive(false);
}

UIArrow* UIRunning::ArrowOf(const engine::GameObject& go) const {
  // A lookup with find adds no entry for a target that never had an arrow.
  const auto found = UIArrowDic.find(go.InstanceId());
  return found == UIArrowDic.end() ? nullptr : found->second.arrow.Get();
}
