/*
 * Offers a way on after a wreck, against a countdown. SetLevelProcess fills the progress bar and
 * then brings up the choices, CountDown starts the clock, and SetCostMoney sets the price. A paid
 * advert or enough money leads to Continue, which resumes the run; declining or letting the time
 * run out leads to the loss result, and the back button rebuilds the level without it. Two clocks
 * run side by side: timer only draws the bar in Update, while CountDownRoutine decides when the
 * offer ends.
 */
#include "game/screens/UITryAgain.h"

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "game/widgets/AdOffer.h"
#include "game/screens/UILevelShow.h"
#include "game/screens/UIManager.h"
#include "game/screens/UISettlement.h"
#include "game/services/HollyfenMgr.h"
#include "game/services/sdk/HollyfenSDK.h"
#include "game/session/Session.h"
#include "game/sound/AudioManager.h"
#include "game/widgets/AdOffer.h"

REGISTER_COMPONENT(UITryAgain);
REGISTER_UI_HANDLERS(UITryAgain);

namespace {

// This and the helpers below look their manager up at each call and do nothing when there is none,
// so the exits need no checks of their own.
void PlayTryAgain(bool play) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayTryAgain(play);
}

void PlayBtnClick() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayBtnClick();
}

void ClearLentCar() {
  if (Session* session = Session::Instance()) session->EndTrialCar();
}

void ShowCarInShowroom(bool show) {
  if (Session* session = Session::Instance()) session->ShowCarInShowroom(show);
}

void CloseScreen(const char* name) {
  if (UIManager* ui = UIManager::Instance()) ui->CloseUIByName(name);
}

const AdPlacement kPlacement{HollyfenMgr::_62001, HollyfenMgr::_62002, HollyfenMgr::_62004, HollyfenMgr::_62006,
                             HollyfenMgr::_62003, HollyfenMgr::_62005, HollyfenMgr::_62008};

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
  adButton_ = AdButton({WatchAdBtn, AdImage, AdHight, AdGray, {AdTryText, AdContinueText}});
  EnableWatchAd(AdOffer::RewardedAvailable());
}

// Behind the offer the run's car stands in the showroom; every way out shows the road again.
void UITryAgain::Start() {
  HollyfenMgr::Click(HollyfenMgr::_00006);
  ShowCarInShowroom(true);
  // Both choices start hidden. The advert button comes when the progress bar has filled, the
  // no-thanks button kNoThanksDelaySeconds later.
  if (noThanksObj) noThanksObj->SetActive(false);
  SetAdButtonShown(false);
  PlayTryAgain(true);
  if (UIManager* ui = UIManager::Instance()) ui->ChangeUIChildToLast(UIName);
}

void UITryAgain::Update() {
  const float dt = engine::Time::DeltaTime();
  // Clearing StartAdTime freezes the bar only; CountDownRoutine does not read it.
  if (StartAdTime) {
    timer -= dt;
    // With a countdown of 5, the bar stands at 3 / 5 = 0.6 after 2 s. The tests keep the fill from
    // going below zero and avoid dividing by a countdown of 0.
    if (timer >= 0 && continueProcess && ADTime > 0) continueProcess->fillAmount = timer / ADTime;
  }
  if (canShowBtn) {
    noThanksTimer += dt;
    if (noThanksTimer >= kNoThanksDelaySeconds) {
      if (noThanksObj) noThanksObj->SetActive(true);
      // Cleared so that the button is switched on once and the timer stops counting.
      canShowBtn = false;
    }
  }
  // Repeated every frame, so the button follows adverts becoming available or running out while
  // the offer is open.
  EnableWatchAd(AdOffer::RewardedAvailable());
}

void UITryAgain::SetAdButtonShown(bool show) {
  if (WatchAdBtn) WatchAdBtn->gameObject().SetActive(show);
}

void UITryAgain::EnableWatchAd(bool _enable) { adButton_.Enable(_enable, kPlacement); }

// ---- Progress and countdown ----------------------------------------------------------------

void UITryAgain::SetLevelProcess(int processNum, int allNum) {
  if (LevelProcessText) LevelProcessText->text = std::to_string(processNum) + "/" + std::to_string(allNum);
  // A stage without zombies shows an empty bar rather than dividing by zero.
  const float to = allNum > 0 ? static_cast<float>(processNum) / static_cast<float>(allNum) : 0.0f;
  // The text is right at once while the bar fills up to its share: 3 of 4 ends at 0.75. The tween
  // runs to its end even without a bar, and the choices depend on that end.
  engine::Handle<engine::ui::Image> bar = LevelProcess;
  engine::Tween::Value(*this, 0, to, kProgressFillSeconds, [bar](float value) {
    if (bar) bar->fillAmount = value;
  }).OnComplete([this] {
    // Lets Update start the delay of the no-thanks button.
    canShowBtn = true;
    SetAdButtonShown(true);
  });
}

void UITryAgain::CountDown(int time) {
  // ADTime keeps the full length, the divisor of the bar, while timer runs down.
  timer = ADTime = static_cast<float>(time);
  StartRoutine(CountDownRoutine(time));
  StartAdTime = true;
}

// Waits in whole seconds: a time of 5 gives five waits and then TimeOut, and 0 or less gives none.
engine::Routine UITryAgain::CountDownRoutine(int time) {
  tmpTime = time;
  while (tmpTime > 0) {
    co_await engine::WaitSeconds(1);
    tmpTime -= 1;
  }
  if (!isNoThanksBtnClick) TimeOut();
}

// Ends like the no-thanks button: the loss result opens, the lent car is given up and the road is
// shown again.
void UITryAgain::TimeOut() {
  SetAdButtonShown(false);
  if (Session* session = Session::Instance()) session->HideUIStage();
  OpenLossResult();
  PlayTryAgain(false);
  ClearLentCar();
  ShowCarInShowroom(false);
}

void UITryAgain::OpenLossResult() {
  // UISettlement::Open leaves closing the screens of the run to its caller, so these two go first.
  CloseScreen(UIName);
  CloseScreen(UILevelShow::UIName);
  if (const Session* session = Session::Instance()) UISettlement::Open(false, session->GetMoneyFailed());
}

// ---- The player's choices ------------------------------------------------------------------

void UITryAgain::OnWatchAdvBtn() {
  PlayBtnClick();
  HollyfenMgr::Click(HollyfenMgr::_00011);
  // This placement's open carries the level and the stage ("3-2").
  const Session* session = Session::Instance();
  // The level is stored zero-based and the stage is used as it is: stored level 2 in stage 2 gives
  // "3-2".
  const std::string where =
      session ? std::to_string(session->GetCurUserLevel() + 1) + "-" + std::to_string(session->GetGameStage()) : "";
  AdButton::Play(kPlacement, *this, [this](CUtil::AdOutcome outcome) { AdvertFinished(outcome); }, where);
}

// An advert that closes without paying, or fails, leaves the offer open and the countdown running.
void UITryAgain::AdvertFinished(CUtil::AdOutcome outcome) {
  if (outcome != CUtil::AdOutcome::Rewarded) return;
  StartAdTime = false;
  Continue();
}

// Shared by the advert and the money. Unlike the ways that give up the run, it does not call
// ClearLentCar, so a lent car is kept for the rest of the run.
void UITryAgain::Continue() {
  CloseScreen(UIName);
  PlayTryAgain(false);
  ShowCarInShowroom(false);
  if (Session* session = Session::Instance()) session->ContinueGame();
}

void UITryAgain::SetCostMoney(int64_t money) {
  // Kept as a number as well, so the amount charged is the amount shown.
  costMoney = money;
  if (costMoneyText) costMoneyText->text = std::to_string(money);
}

void UITryAgain::OnCostMoneyBtnClick() {
  Session* session = Session::Instance();
  // With 300 in the bank and a price of 500 the difference is -200 and the click does nothing; an
  // exact 500 leaves 0 and is accepted.
  if (!session || session->BigTotalMoney() - costMoney < 0) return;
  Continue();
  session->SpendMoney(costMoney);
}

void UITryAgain::OnNoThanksBtnClick() {
  PlayBtnClick();
  HollyfenMgr::Click(HollyfenMgr::_00014);
  ClearLentCar();
  StartAdTime = false;
  OpenLossResult();
  isNoThanksBtnClick = true;  // the countdown must not open the result a second time
  PlayTryAgain(false);
  ShowCarInShowroom(false);
}

// Skips the loss result, so no money for the failed level is offered. RetryGame(false) is the call
// UISettlement also makes after a loss.
void UITryAgain::OnReturnBtnClick() {
  CloseScreen(UIName);
  ClearLentCar();
  if (Session* session = Session::Instance()) session->RetryGame(false);
  PlayTryAgain(false);
  ShowCarInShowroom(false);
}
