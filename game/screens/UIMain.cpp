/*
 * Runs the home screen: it offers a trial car, shows bonus progress, and hands over to a run, a
 * bonus stage, the garage or the settings. The offer is checked on enabling and then polled from
 * Update until one is made; hasRandomCar records that and ends the polling. TapToStart and
 * OnBonusStageBtnClick both end the trial car and swap the screens before the session takes over.
 */
#include "game/screens/UIMain.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "game/screens/UILevelShow.h"
#include "game/screens/UIManager.h"
#include "game/screens/UIMoney.h"
#include "game/screens/UIRunning.h"
#include "game/services/HollyfenMgr.h"
#include "game/services/sdk/HollyfenSDK.h"
#include "game/session/Global.h"
#include "game/session/Session.h"
#include "game/sound/AudioManager.h"
#include "game/widgets/AdButton.h"
#include "game/widgets/AdOffer.h"

REGISTER_COMPONENT(UIMain);
REGISTER_UI_HANDLERS(UIMain);

namespace {

const AdPlacement kTrialPlacement{HollyfenMgr::_61001, HollyfenMgr::_61002, HollyfenMgr::_61004, HollyfenMgr::_61006,
                                  HollyfenMgr::_61003, HollyfenMgr::_61005, HollyfenMgr::_61008};

void SetShown(engine::GameObject* object, bool show) {
  if (object) object->SetActive(show);
}

}  // namespace

void UIMain::DeclareFields(engine::Fields<UIMain>& f) {
  f.Add("GuideObj", &UIMain::GuideObj);
  f.Add("tryForFreePopup", &UIMain::tryForFreePopup);
  f.Add("imgBonusProcess", &UIMain::imgBonusProcess);
  f.Add("txtBonusProcess", &UIMain::txtBonusProcess);
  f.Add("bonusPanel", &UIMain::bonusPanel);
  f.Add("btnBonusStage", &UIMain::btnBonusStage);
  f.Add("SettingBtn", &UIMain::SettingBtn);
  f.Add("GarageBtn", &UIMain::GarageBtn);
  f.Add("GarageGuide", &UIMain::GarageGuide);
  f.Add("GarageTip", &UIMain::GarageTip);
  f.Add("startHint", &UIMain::startHint);
}

void UIMain::Start() {
  HollyfenMgr::Click(HollyfenMgr::_00004);
  // UIManager weighs the money against the garage prices and calls back into ShowGarageGuide or
  // ShowGarageTip.
  if (UIManager* ui = UIManager::Instance()) ui->GarageGuide();
  // The endless yoyo loop scales the hint to 1.08 over 0.6 s and back over the next 0.6 s.
  if (startHint)
    engine::Tween::Scale(startHint->transform(), kStartHintScale, kStartHintSeconds)
        .SetEase(engine::EaseType::InOutQuad)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void UIMain::OnEnable() {
  SetShown(GuideObj.Get(), false);
  // Before the first counted run there is no offer: the popup is closed, a trial car is ended, and
  // the settings and garage buttons stay hidden.
  if (Global::Instance().GameCount() <= 0) {
    SetTryForFreePopupActive(false);
    if (Session* session = Session::Instance()) session->EndTrialCar();
    ShowBtn(false);
    return;
  }
  ShowBtn(true);
  CheckOffer();
}

void UIMain::Update() {
  timer += engine::Time::DeltaTime();
  // Once an offer stands, this returns on each frame and leaves it alone. The timer restarts from
  // 0 rather than keeping the excess, so checks come slightly more than 0.5 s apart.
  if (timer <= kOfferCheckSeconds || hasRandomCar) return;
  timer = 0;
  if (Global::Instance().GameCount() <= 0) return;
  CheckOffer();
}

// A yes shows the car, opens the popup and stops the polling. A no closes the popup and ends the
// trial car, and this repeats with each failed check.
void UIMain::CheckOffer() {
  if (OfferCondition()) {
    if (Session* session = Session::Instance()) session->ShowCarToLend(true);
    SetTryForFreePopupActive(true);
    hasRandomCar = true;
    return;
  }
  SetTryForFreePopupActive(false);
  if (Session* session = Session::Instance()) session->EndTrialCar();
}

bool UIMain::OfferCondition() const {
  const Session* session = Session::Instance();
  return AdOffer::RewardedAvailable() && session && session->HasCarToLend();
}

void UIMain::SetTryForFreePopupActive(bool active) {
  if (engine::GameObject* popup = tryForFreePopup.Get()) {
    popup->SetActive(active);
    if (active) popup->transform().SetLocalPosition(glm::vec3(0));
  }
  // The report goes out on each call, whether or not the popup exists or changes state.
  const char* id = active ? HollyfenMgr::_61001 : HollyfenMgr::_61002;
  HollyfenMgr::Click(id);
  HollyfenSDK::OnRewardRequest(id, active);
}

void UIMain::TapToStart() {
  Session* session = Session::Instance();
  UIManager* ui = UIManager::Instance();
  // Both are required before anything changes, so a tap without them leaves the count and the
  // screens as they were.
  if (!session || !ui) return;
  session->EndTrialCar();
  session->ShowCarToLend(false);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayBtnClick();
  Global& global = Global::Instance();
  // Going from 0 to 1 is what lets OnEnable show the buttons later and makes InitUI skip its
  // first-run path.
  global.SetGameCount(global.GameCount() + 1);
  ui->ShowUIPropAd(false);
  ui->CloseUIByName(UIName);
  ui->LoadUIByName(UIMoney::UIName);
  ui->UpdateMoney();
  ui->LoadUIByName(UILevelShow::UIName);
  ui->LoadUIByName(UIRunning::UIName);
  // Later siblings are drawn in front, so this order puts the run HUD above the prop bar.
  ui->ChangeUIChildToLast(UIManager::kUIProp);
  ui->ChangeUIChildToLast(UIRunning::UIName);
  session->StartGame();
  ui->TapCheckProp();
}

void UIMain::OnSettingBtnClick() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayBtnClick();
  HollyfenMgr::Click(HollyfenMgr::_00009);
  if (UIManager* ui = UIManager::Instance()) ui->LoadUIByName(UIManager::kUISetting);
}

void UIMain::OnTryForFreeBtnClick() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayBtnClick();
  // The session is looked up when the advert ends instead of being captured, so one that has gone
  // by then is skipped.
  AdButton::Play(kTrialPlacement, *this, [](CUtil::AdOutcome outcome) {
    Session* session = Session::Instance();
    if (outcome == CUtil::AdOutcome::Rewarded && session) session->StartRunWithLentCar();
  });
}

void UIMain::OnGarageBtnClick() {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  AudioManager* audio = AudioManager::Instance();
  if (audio) audio->PlayBtnClick();
  ui->CloseUIByName(UIName);
  ui->LoadUIByName(UIManager::kUIGarage);
  ui->ChangeUIChildToLast(UIMoney::UIName);
  if (audio) audio->PlayOpenGarage();
  // With this flag set, UIManager::GarageGuide chooses the tip instead of the pointer.
  Global::Instance().SetFirstGarage(true);
}

// Level 3 towards 5 reads "3/5" with the bar at 0.6; level 5 reads "Ready" with a full bar and the
// button shown.
void UIMain::SetBonusProcess(int curLevel, int bonusLevel) {
  if (engine::ui::Text* text = txtBonusProcess.Get())
    text->text = curLevel >= bonusLevel ? std::string(kBonusReady)
                                        : std::to_string(curLevel) + "/" + std::to_string(bonusLevel);
  if (engine::ui::Image* bar = imgBonusProcess.Get()) {
    // A goal of 0 or less counts as full, which avoids dividing by zero; the clamp holds the bar
    // at 1 when the level is past the goal.
    const float fill = bonusLevel > 0 ? static_cast<float>(curLevel) / static_cast<float>(bonusLevel) : 1.0f;
    bar->fillAmount = std::clamp(fill, 0.0f, 1.0f);
  }
  SetShown(btnBonusStage.Get(), curLevel >= bonusLevel);
}

void UIMain::ShowBonusStage(bool _show) { SetShown(bonusPanel.Get(), _show); }

void UIMain::OnBonusStageBtnClick() {
  Session* session = Session::Instance();
  UIManager* ui = UIManager::Instance();
  // Readiness is asked of the session, so the button being visible is not enough to leave the home
  // screen.
  if (!session || !ui || !session->IsBonusStageReady()) return;
  session->EndTrialCar();
  session->ShowCarToLend(false);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayBtnClick();
  ui->CloseUIByName(UIName);
  // The level display goes too, unlike in TapToStart, which opens it for a normal run.
  ui->CloseUIByName(UILevelShow::UIName);
  ui->LoadUIByName(UIRunning::UIName);
  session->LoadBonusStage();
}

void UIMain::ShowBtn(bool _show) {
  SetShown(SettingBtn.Get(), _show);
  SetShown(GarageBtn.Get(), _show);
}

void UIMain::ShowGarageGuide(bool show) { SetShown(GarageGuide.Get(), show); }

void UIMain::ShowGarageTip(bool show) { SetShown(GarageTip.Get(), show); }
