/*
 * Offers to continue after a wreck and ends in one of three ways: the stage goes on, the loss
 * result opens, or the level is abandoned. SetLevelProcess fills the progress bar, and its end
 * brings the advert button and starts the wait for "No Thanks". CountDown starts two clocks side
 * by side: a routine that decides when time is up, and a per-frame timer that only draws the ring.
 * The advert and the paid way both end in Continue, while the time-out and "No Thanks" share
 * OpenLossResult.
 */
#include "game/screens/UITryAgain.h"

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "game/flow/MainManager.h"
#include "game/screens/AdOffer.h"
#include "game/screens/UILevelShow.h"
#include "game/screens/UIManager.h"
#include "game/screens/UISettlement.h"
#include "game/services/HollyfenMgr.h"
#include "game/services/HollyfenSDK.h"
#include "game/sound/AudioManager.h"

REGISTER_COMPONENT(UITryAgain);
REGISTER_UI_HANDLERS(UITryAgain);

namespace {

// Start calls this with true, and TimeOut, Continue, "No Thanks" and the back button each call it
// with false. A new way out of the screen needs that call too.
void PlayTryAgain(bool play) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayTryAgain(play);
}

void PlayBtnClick() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayBtnClick();
}

// The ways out that end the level call this. Continue does not, so a lent car's name is kept when
// the stage goes on.
void ClearLentCar() {
  if (MainManager* session = MainManager::Instance()) session->UseRandomCarName.clear();
}

void CloseScreen(const char* name) {
  if (UIManager* ui = UIManager::Instance()) ui->CloseUIByName(name);
}

void SetColor(engine::ui::Text* text, const glm::vec4& color) {
  if (text) text->color = color;
}

}  // namespace

void UITryAgain::DeclareFields(engine::Fields<UITryAgain>& f) {
  f.Add("costMoneyText", &UITryAgain::costMoneyText);
  f.Add("noThanksObj", &UITryAgain::noThanksObj);
  f.Add("continueProcess", &UITryAgain::continueProcess);
  f.Add("LevelProcess", &UITryAgain::LevelProcess);
  f.Add("LevelProcessText", &UITryAgain::LevelProcessText);
  f.Add("WatchAdBtn", &UITryAgain::WatchAdBtn);
  f.Add("AdImage", &UITryAgain::AdImage);
  f.Add("AdHight", &UITryAgain::AdHight);
  f.Add("AdGray", &UITryAgain::AdGray);
  f.Add("AdTryText", &UITryAgain::AdTryText);
  f.Add("AdContinueText", &UITryAgain::AdContinueText);
}

// ---- Opening and the frame -----------------------------------------------------------------

void UITryAgain::Awake() {
  // Both colours must be saved before EnableWatchAd can turn the labels grey, as they are what it
  // restores later.
  if (AdTryText) AdTryColor = AdTryText->color;
  if (AdContinueText) AdContinueColor = AdContinueText->color;
  EnableWatchAd(AdOffer::RewardedAvailable());
}

// The garage's view of the car behind the offer joins with the garage.
void UITryAgain::Start() {
  HollyfenMgr::Click(HollyfenMgr::_00006);
  if (noThanksObj) noThanksObj->SetActive(false);
  // The advert button stays hidden until the progress bar has filled.
  SetAdButtonShown(false);
  PlayTryAgain(true);
  if (UIManager* ui = UIManager::Instance()) ui->ChangeUIChildToLast(UIName);
}

void UITryAgain::Update() {
  const float dt = engine::Time::DeltaTime();
  if (StartAdTime) {
    timer -= dt;
    // The ring shows the share of time left: 4 of 10 seconds gives 0.4. The checks keep it from
    // going below empty and from dividing by a countdown length of 0.
    if (timer >= 0 && continueProcess && ADTime > 0) continueProcess->fillAmount = timer / ADTime;
  }
  if (canShowBtn) {
    // This wait begins when the bar is full, so the button appears about 3 seconds after
    // SetLevelProcess: 1 for the fill and 2 here. Clearing canShowBtn then ends the wait.
    noThanksTimer += dt;
    if (noThanksTimer >= kNoThanksDelaySeconds) {
      if (noThanksObj) noThanksObj->SetActive(true);
      canShowBtn = false;
    }
  }
  EnableWatchAd(AdOffer::RewardedAvailable());
}

void UITryAgain::SetAdButtonShown(bool show) {
  if (WatchAdBtn) WatchAdBtn->gameObject().SetActive(show);
}

void UITryAgain::EnableWatchAd(bool _enable) {
  if (WatchAdBtn) WatchAdBtn->SetInteractable(_enable);
  const std::vector<std::string>& sprites = _enable ? AdHight : AdGray;
  for (size_t i = 0; i < AdImage.size() && i < sprites.size(); ++i)
    if (AdImage[i]) AdImage[i]->sprite = sprites[i];
  const glm::vec4 grey(kGrey, kGrey, kGrey, 1);
  SetColor(AdTryText.Get(), _enable ? AdTryColor : grey);
  SetColor(AdContinueText.Get(), _enable ? AdContinueColor : grey);
  const char* id = _enable ? HollyfenMgr::_62001 : HollyfenMgr::_62002;
  HollyfenMgr::Click(id);
  HollyfenSDK::OnRewardRequest(id, _enable);
}

// ---- Progress and countdown ----------------------------------------------------------------

void UITryAgain::SetLevelProcess(int processNum, int allNum) {
  if (LevelProcessText) LevelProcessText->text = std::to_string(processNum) + "/" + std::to_string(allNum);
  // 3 of 12 writes "3/12" and fills the bar to 0.25. The casts keep the fraction, which integer
  // division would cut to 0. allNum must be above 0.
  const float to = static_cast<float>(processNum) / static_cast<float>(allNum);
  engine::Handle<engine::ui::Image> bar = LevelProcess;
  engine::Tween::Value(*this, 0, to, kProgressFillSeconds, [bar](float value) {
    if (bar) bar->fillAmount = value;
  }).OnComplete([this] {
    canShowBtn = true;
    SetAdButtonShown(true);
  });
}

void UITryAgain::CountDown(int time) {
  // ADTime keeps the full length for the ring's share, while timer runs down from it.
  timer = ADTime = static_cast<float>(time);
  StartRoutine(CountDownRoutine(time));
  StartAdTime = true;
}

engine::Routine UITryAgain::CountDownRoutine(int time) {
  // Whole seconds are counted apart from the ring's timer, so clearing StartAdTime freezes the
  // ring but does not stop this routine. A time of 0 or less skips the loop and goes straight to
  // the check below.
  tmpTime = time;
  while (tmpTime > 0) {
    co_await engine::WaitSeconds(1);
    tmpTime -= 1;
  }
  if (!isNoThanksBtnClick) TimeOut();
}

// The garage camera is switched off here too once the garage is part of the game.
void UITryAgain::TimeOut() {
  SetAdButtonShown(false);
  if (MainManager* session = MainManager::Instance()) session->HideUIStage();
  OpenLossResult();
  PlayTryAgain(false);
  ClearLentCar();
}

void UITryAgain::OpenLossResult() {
  CloseScreen(UIName);
  CloseScreen(UILevelShow::UIName);
  // MoneyFailed is the reward the result screen counts up and pays for a loss. Without a session
  // no result opens.
  if (const MainManager* session = MainManager::Instance()) UISettlement::Open(false, session->MoneyFailed);
}

// ---- The player's choices ------------------------------------------------------------------

void UITryAgain::OnWatchAdvBtn() {
  PlayBtnClick();
  HollyfenMgr::Click(HollyfenMgr::_00011);
  // The report carries level and stage, the level counted from 1: CurUserLevel 4 at GameStage 2
  // gives "5-2".
  if (const MainManager* session = MainManager::Instance())
    HollyfenMgr::ClickRecordString(HollyfenMgr::_62004,
                                   std::to_string(session->CurUserLevel + 1) + "-" + std::to_string(session->GameStage));
  HollyfenSDK::OnRewardOpen(HollyfenMgr::_62004);
  // The handle lets the advert's result be ignored if this screen has gone before the advert ends.
  engine::Handle<UITryAgain> self(this);
  AdOffer::PlayRewarded(
      [self](bool success) {
        if (self) self->AdvertFinished(success);
      },
      [] {
        HollyfenMgr::Click(HollyfenMgr::_62007);
        HollyfenSDK::OnRewardClick(HollyfenMgr::_62007);
      });
}

// A failed advert leaves the offer open and the countdown running.
void UITryAgain::AdvertFinished(bool success) {
  HollyfenMgr::Click(HollyfenMgr::_62006);
  HollyfenSDK::OnRewardShow(HollyfenMgr::_62006);
  if (!success) {
    HollyfenMgr::Click(HollyfenMgr::_62005);
    HollyfenSDK::OnRewardClose(HollyfenMgr::_62005);
    return;
  }
  StartAdTime = false;
  Continue();
  // Continue has closed the screen by now, so these last reports use only fixed ids and none of
  // its fields.
  HollyfenMgr::Click(HollyfenMgr::_62003);
  HollyfenSDK::OnRewardFinish(HollyfenMgr::_62003);
  HollyfenMgr::Click(HollyfenMgr::_62008);
  HollyfenSDK::OnRewardClose(HollyfenMgr::_62008);
}

void UITryAgain::Continue() {
  CloseScreen(UIName);
  PlayTryAgain(false);
  if (MainManager* session = MainManager::Instance()) session->ContinueGame();
}

void UITryAgain::SetCostMoney(int64_t money) {
  costMoney = money;
  if (costMoneyText) costMoneyText->text = std::to_string(money);
}

void UITryAgain::OnCostMoneyBtnClick() {
  MainManager* session = MainManager::Instance();
  // A balance equal to the price is enough: 500 - 500 is 0 and passes, 499 - 500 is -1 and the
  // press does nothing.
  if (!session || session->BigTotalMoney() - costMoney < 0) return;
  Continue();
  session->SetBigTotalMoney(session->BigTotalMoney() - costMoney);
  if (UIManager* ui = UIManager::Instance()) ui->UpdateMoney();
}

// The garage camera is switched off here too once the garage is part of the game.
void UITryAgain::OnNoThanksBtnClick() {
  PlayBtnClick();
  HollyfenMgr::Click(HollyfenMgr::_00014);
  ClearLentCar();
  StartAdTime = false;
  OpenLossResult();
  isNoThanksBtnClick = true;  // the countdown must not open the result a second time
  PlayTryAgain(false);
}

// Unlike "No Thanks", this opens no result screen, so the reward for a loss is not offered.
void UITryAgain::OnReturnBtnClick() {
  CloseScreen(UIName);
  ClearLentCar();
  if (MainManager* session = MainManager::Instance()) session->RetryGame(false);
  PlayTryAgain(false);
}
