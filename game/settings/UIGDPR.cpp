/*
 * Runs the consent screen, whose buttons reach these methods through the names given in
 * DeclareHandlers. Accepting goes through AcceptGDPR and then hands control back to UIManager;
 * closing ends the application instead.
 */
#include "game/settings/UIGDPR.h"

#include "engine/platform/Application.h"
#include "game/screens/UIManager.h"
#include "game/services/ads/ADMediationIronsource.h"
#include "game/services/HollyfenMgr.h"
#include "game/session/Global.h"
#include "game/session/LinkSettings.h"
#include "game/sound/AudioManager.h"

REGISTER_COMPONENT(UIGDPR);
REGISTER_UI_HANDLERS(UIGDPR);

namespace {
void PlayBtnClick() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayBtnClick();
}
}  // namespace

void UIGDPR::DeclareHandlers(engine::ui::Handlers<UIGDPR>& h) {
  h.Add("OnStartBtnClick", &UIGDPR::OnStartBtnClick);
  h.Add("OnCloseBtnClick", &UIGDPR::OnCloseBtnClick);
  h.Add("OnUserBtnClick", &UIGDPR::OnUserBtnClick);
  h.Add("OnPrivacyBtnClick", &UIGDPR::OnPrivacyBtnClick);
}

void UIGDPR::Start() {
  HollyfenMgr::Click(HollyfenMgr::_00024);
  if (engine::GameObject* user = userBtn.Get()) user->SetActive(!LinkSettings::Load().userAgreementAddress.empty());
}

void UIGDPR::OnStartBtnClick() {
  PlayBtnClick();
  HollyfenMgr::Click(HollyfenMgr::_00025);
  AcceptGDPR();
  UIManager* ui = UIManager::Instance();
  // Consent is already stored here, so without a UIManager the player's answer is kept and only
  // the change of screen is skipped.
  if (!ui) return;
  ui->CloseUIByName(UIName);
  ui->InitUI();
}

void UIGDPR::AcceptGDPR() {
  // The flag is set before the advert mediation is asked to update. The screen stays open; closing
  // it is left to OnStartBtnClick.
  Global::Instance().SetIsAcceptGDPR(true);
  CUtil::ADMediationIronsource::UpdateConsent();
}

void UIGDPR::OnCloseBtnClick() {
  PlayBtnClick();
  HollyfenMgr::Click(HollyfenMgr::_00023);
  engine::Application::Quit();
}

void UIGDPR::OnUserBtnClick() { Global::Instance().UserURL(); }
void UIGDPR::OnPrivacyBtnClick() { Global::Instance().PrivacyURL(); }
