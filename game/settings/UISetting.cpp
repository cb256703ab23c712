/*
 * Connects the settings screen's toggles and buttons to the stored settings in Global and to the
 * services that act on them. Start copies the stored values onto the switches; after that each
 * toggle hands its new value to a handler, which stores it, redraws the switch and passes it on.
 * Erasing takes two steps, since one button only opens the popup and another inside it does the
 * work.
 */
#include "game/settings/UISetting.h"

#include "game/screens/UIMain.h"
#include "game/screens/UIManager.h"
#include "game/services/ads/ADMediationIronsource.h"
#include "game/services/HollyfenMgr.h"
#include "game/services/sdk/HollyfenSDK.h"
#include "game/session/Global.h"
#include "game/session/Session.h"
#include "game/session/LinkSettings.h"
#include "game/settings/SwitchLook.h"
#include "game/sound/AudioManager.h"

REGISTER_COMPONENT(UISetting);
REGISTER_UI_HANDLERS(UISetting);

namespace {
void PlayBtnClick() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayBtnClick();
}
}  // namespace

void UISetting::DeclareFields(engine::Fields<UISetting>& f) {
  f.Add("soundStateArr", &UISetting::soundStateArr);
  f.Add("vibrateStateArr", &UISetting::vibrateStateArr);
  f.Add("personalizedExcitingAdStateArr", &UISetting::personalizedExcitingAdStateArr);
  f.Add("soundToggle", &UISetting::soundToggle);
  f.Add("vibrateToggle", &UISetting::vibrateToggle);
  f.Add("personalizedExcitingAdToggle", &UISetting::personalizedExcitingAdToggle);
  f.Add("personalizedExcitingAdObj", &UISetting::personalizedExcitingAdObj);
  f.Add("DeletePopup", &UISetting::DeletePopup);
  f.Add("userBtn", &UISetting::userBtn);
}

void UISetting::DeclareHandlers(engine::ui::Handlers<UISetting>& h) {
  h.Add("OnSoundBtnClick", &UISetting::OnSoundBtnClick);
  h.Add("OnVibrateBtnClick", &UISetting::OnVibrateBtnClick);
  h.Add("OnPersonalizedExcitingAdBtnClick", &UISetting::OnPersonalizedExcitingAdBtnClick);
  h.Add("OnCloseBtnClick", &UISetting::OnCloseBtnClick);
  h.Add("OnEmptyAllDataBtnClick", &UISetting::OnEmptyAllDataBtnClick);
  h.Add("OnDeleteBtnClick", &UISetting::OnDeleteBtnClick);
  h.Add("OnDeletePopupCloseBtnClick", &UISetting::OnDeletePopupCloseBtnClick);
  h.Add("OnUserBtnClick", &UISetting::OnUserBtnClick);
  h.Add("OnPrivacyBtnClick", &UISetting::OnPrivacyBtnClick);
}

void UISetting::Start() {
  HollyfenMgr::Click(HollyfenMgr::_00029);
  const Global& global = Global::Instance();
  // The three switches are drawn from storage without notifying the toggles' listeners, so opening
  // the screen doesn't store the values again or send switch events.
  ChangeSoundBtnUI(global.IsSoundOn());
  ChangeVibrateBtnUI(global.IsVibrateOn());
  ChangePersonalizedExcitingAdBtnUI(global.IsPersonalizedExcitingAdOn());
  // Hidden on every start, whatever state the popup was saved in.
  SetDeletePopupActive(false);
  if (engine::GameObject* user = userBtn.Get()) user->SetActive(!LinkSettings::Load().userAgreementAddress.empty());
}

void UISetting::OnSoundBtnClick(bool on) {
  // Turning sound off, for example, stores false, shows element 0 of soundStateArr, sets the
  // master volume to -80 dB and reports "False". The setting is stored first, so it holds even
  // when the scene has no AudioManager.
  Global::Instance().SetIsSoundOn(on);
  ChangeSoundBtnUI(on);
  if (AudioManager* audio = AudioManager::Instance()) audio->OpenAudio(on);
  HollyfenMgr::ClickRecordString(HollyfenMgr::_00026, SwitchLook::FlagText(on));
}

void UISetting::OnVibrateBtnClick(bool on) {
  Global::Instance().SetIsVibrateOn(on);
  ChangeVibrateBtnUI(on);
  HollyfenMgr::ClickRecordString(HollyfenMgr::_00028, SwitchLook::FlagText(on));
}

void UISetting::OnPersonalizedExcitingAdBtnClick(bool on) {
  // The choice is stored before either SDK call, and both calls follow on each change: one passes
  // the value itself, the other asks the mediation to refresh its consent.
  Global::Instance().SetIsPersonalizedExcitingAdOn(on);
  ChangePersonalizedExcitingAdBtnUI(on);
  HollyfenMgr::ClickRecordString(HollyfenMgr::_00027, SwitchLook::FlagText(on));
  HollyfenSDK::SetPersonalizedAdAgree(on);
  CUtil::ADMediationIronsource::UpdateConsent();
}

void UISetting::OnCloseBtnClick() {
  PlayBtnClick();
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // This screen goes first, then the home screen is loaded and given its place among the UI's
  // children.
  ui->CloseUIByName(UIName);
  ui->LoadUIByName(UIMain::UIName);
  ui->ChangeUIChildToFirst(UIMain::UIName);
}

void UISetting::OnEmptyAllDataBtnClick() {
  PlayBtnClick();
  SetDeletePopupActive(true);
}

void UISetting::OnDeleteBtnClick() {
  PlayBtnClick();
  // A running session does the whole restart; only without one is the stored data cleared directly
  // through Global.
  if (Session* session = Session::Instance()) session->StartOverFromFreshStore();
  else Global::Instance().ClearData();
}

void UISetting::OnDeletePopupCloseBtnClick() {
  PlayBtnClick();
  SetDeletePopupActive(false);
}

void UISetting::OnUserBtnClick() { Global::Instance().UserURL(); }
void UISetting::OnPrivacyBtnClick() { Global::Instance().PrivacyURL(); }

void UISetting::ChangeSoundBtnUI(bool active) { SwitchLook::Show(soundStateArr, soundToggle.Get(), active); }
void UISetting::ChangeVibrateBtnUI(bool active) { SwitchLook::Show(vibrateStateArr, vibrateToggle.Get(), active); }
void UISetting::ChangePersonalizedExcitingAdBtnUI(bool active) {
  SwitchLook::Show(personalizedExcitingAdStateArr, personalizedExcitingAdToggle.Get(), active);
}

void UISetting::SetDeletePopupActive(bool active) {
  engine::GameObject* popup = DeletePopup.Get();
  // A screen without a popup ignores the request, so the erase button then only clicks.
  if (!popup) return;
  popup->SetActive(active);
  // Placed at its parent's origin on each opening, so the popup may be parked elsewhere while the
  // screen is edited.
  if (active) popup->transform().SetLocalPosition(glm::vec3(0));
}
