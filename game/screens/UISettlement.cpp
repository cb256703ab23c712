/*
 * Runs the result of a level from its opening to the payout. Open loads the screen and hands it
 * the outcome and the reward; the title slides in, its end starts the count-up, and the end of the
 * count-up reveals the two claim buttons. A plain claim pays at once, while a rewarded advert pays
 * three times the amount after a short delay; both go through Pay and then LeaveScreen, which sets
 * up the next or the same level. IsSuccess steers the header, the sound, the advert placement and
 * the level that follows, so it must be set before they are used.
 */
#include "game/screens/UISettlement.h"

#include "engine/core/Scene.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/session/ResMgr.h"
#include "game/widgets/AdOffer.h"
#include "game/screens/UILevelShow.h"
#include "game/screens/UIMain.h"
#include "game/screens/UIManager.h"
#include "game/screens/UIMoney.h"
#include "game/services/HollyfenMgr.h"
#include "game/services/sdk/HollyfenSDK.h"
#include "game/session/Global.h"
#include "game/session/Session.h"
#include "game/sound/AudioManager.h"
#include "game/widgets/AdOffer.h"

REGISTER_COMPONENT(UISettlement);
REGISTER_UI_HANDLERS(UISettlement);

namespace {

// Tolerates a null object, so a field left unassigned in the template is skipped.
void SetShown(engine::GameObject* object, bool show) {
  if (object) object->SetActive(show);
}

// One of the two success jingles, from the game's seeded random source.
int RandomSuccessSound() { return engine::Random::Range(1, 3); }

// The position in the list gives each id its role, not its number: _63003 comes after _63006. Keep
// the order the same as in kLostPlacement.
const AdPlacement kWonPlacement{HollyfenMgr::_63001, HollyfenMgr::_63002, HollyfenMgr::_63004, HollyfenMgr::_63006,
                                HollyfenMgr::_63003, HollyfenMgr::_63005, HollyfenMgr::_63008};
const AdPlacement kLostPlacement{HollyfenMgr::_64001, HollyfenMgr::_64002, HollyfenMgr::_64004, HollyfenMgr::_64006,
                                 HollyfenMgr::_64003, HollyfenMgr::_64005, HollyfenMgr::_64008};

}  // namespace

void UISettlement::DeclareFields(engine::Fields<UISettlement>& f) {
  f.Add("GameComplete", &UISettlement::GameComplete);
  f.Add("GameLose", &UISettlement::GameLose);
  f.Add("moneyText", &UISettlement::moneyText);
  f.Add("levelText", &UISettlement::levelText);
  f.Add("ClaimBtn", &UISettlement::ClaimBtn);
  f.Add("WatchAdBtn", &UISettlement::WatchAdBtn);
  f.Add("AdImage", &UISettlement::AdImage);
  f.Add("AdHight", &UISettlement::AdHight);
  f.Add("AdGray", &UISettlement::AdGray);
  f.Add("AdClaimText", &UISettlement::AdClaimText);
  f.Add("AdX3Text", &UISettlement::AdX3Text);
}

// ---- Opening -------------------------------------------------------------------------------

void UISettlement::Open(bool isSuccess, int64_t reward) {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  ui->LoadUIByName(UIName);
  // Loading puts the result last, in front of everything, so the money display has to be moved
  // after it; the other way round the result would cover it.
  ui->ChangeUIChildToLast(UIMoney::UIName);
  UISettlement* result = ui->OpenScreen<UISettlement>(UIName);
  if (!result) return;
  result->ShowResult(isSuccess);
  result->SetRewardMoney(reward);
}

// Looked up anew at each use, so the button follows IsSuccess once ShowResult has set it.
const AdPlacement& UISettlement::Placement() const { return IsSuccess ? kWonPlacement : kLostPlacement; }

void UISettlement::Awake() {
  // Must be built before EnableWatchAd, which only forwards to it.
  adButton_ = AdButton({WatchAdBtn, AdImage, AdHight, AdGray, {AdClaimText, AdX3Text}});
  EnableWatchAd(AdOffer::RewardedAvailable());
  tTitle = transform().Find(kTitle);
  tMoney = transform().Find(kMoney);
  // Both claims stay hidden until CountUp ends, so nothing can be claimed while the number is
  // still running.
  ShowClaimButtons(false);
  SlideTitleIn();
}

void UISettlement::SlideTitleIn() {
  auto* rect = tTitle ? tTitle->gameObject().GetComponent<engine::ui::RectTransform>() : nullptr;
  // Without a title to slide, the count-up starts directly; otherwise the claim buttons would
  // never appear.
  if (!rect) return ReadingTableEffect(money, 0, moneyText, kCountUpSteps);
  // The laid-out position is the end of the slide: a title placed at 0 starts at -10 and is back
  // at 0 after half a second.
  const float x = rect->anchoredPosition.x;
  rect->anchoredPosition.x = x - kTitleSlide;
  engine::Handle<engine::ui::RectTransform> title(rect);
  engine::Tween::Value(*this, x - kTitleSlide, x, kTitleSeconds, [title](float value) {
    // The money is read when the slide ends, not when it begins, so a reward that Open sets after
    // loading the screen is the one counted.
    if (title) title->anchoredPosition.x = value;
  }).OnComplete([this] { ReadingTableEffect(money, 0, moneyText, kCountUpSteps); });
}

// The level number shown is the level just played, read before the session counts the win.
void UISettlement::Start() {
  Session* session = Session::Instance();
  if (session && levelText) {
    levelText->gameObject().SetActive(session->GetIsGameLevel());
    // The stored level is zero-based, so 0 is shown as "1". On a stage that is not a normal level
    // the number is hidden.
    if (session->GetIsGameLevel()) levelText->text = std::to_string(session->GetCurUserLevel() + 1);
  }
  HollyfenMgr::Click(IsSuccess ? HollyfenMgr::_00007 : HollyfenMgr::_00008);
  if (session) session->ResultShown(IsSuccess);
  canWatchAd = true;
}

void UISettlement::ShowResult(bool isSuccess) {
  IsSuccess = isSuccess;
  SetShown(GameComplete.Get(), isSuccess);
  SetShown(GameLose.Get(), !isSuccess);
  AudioManager* audio = AudioManager::Instance();
  if (!audio) return;
  if (isSuccess) audio->PlaySuccessUI(RandomSuccessSound());
  else audio->PlayFailUI();
}

void UISettlement::SetRewardMoney(int64_t value) {
  money = value;
  // The count-up starts from 0 only after the slide, so the text shows 0 until then.
  if (moneyText) moneyText->text = "0";
}

// ---- The count-up --------------------------------------------------------------------------

void UISettlement::ReadingTableEffect(int64_t max, int64_t min, engine::Handle<engine::ui::Text> text,
                                      int changeSpeed) {
  // Returns at once; the counting goes on in the routine and ends by showing the claim buttons.
  StartRoutine(CountUp(max, min, text, changeSpeed));
}

engine::Routine UISettlement::CountUp(int64_t max, int64_t min, engine::Handle<engine::ui::Text> text,
                                      int changeSpeed) {
  // Whole-number division drops the remainder: a reward of 1234 in 10 steps adds 123 each time and
  // reaches 1230, and the line after the loop writes 1234. A reward of 7 has a step of 0, stays at
  // 0 and jumps to 7 at the end. With no steps at all the final amount appears immediately.
  const int64_t step = changeSpeed > 0 ? (max - min) / changeSpeed : 0;
  int64_t value = min;
  for (int i = 0; i < changeSpeed; ++i) {
    value += step;
    if (text) text->text = std::to_string(value);
    if (tMoney) {
      // The last pulse is stopped and the scale put back to 1 first, so each pulse starts from the
      // same size instead of from where the previous one had got to.
      pulse_.Kill();
      tMoney->SetLocalScale(glm::vec3(1));
      pulse_ = engine::Tween::Scale(*tMoney, kPulseScale, kCountUpStepSeconds);
    }
    // Ten waits of 0.05 s make the count last about half a second. The handles are tested again
    // after each wait because their objects may have gone meanwhile.
    co_await engine::WaitSeconds(kCountUpStepSeconds);
  }
  if (text) text->text = std::to_string(max);
  // Stopped before the scale is reset, or the running tween could write over it.
  pulse_.Kill();
  if (tMoney) tMoney->SetLocalScale(glm::vec3(1));
  ShowClaimButtons(true);
}

void UISettlement::ShowClaimButtons(bool show) {
  SetShown(ClaimBtn.Get(), show);
  if (WatchAdBtn) WatchAdBtn->gameObject().SetActive(show);
}

// ---- The advert offer ----------------------------------------------------------------------

void UISettlement::Update() {
  // After a paid advert the button is held off every frame; EnableWatchAd would follow the
  // availability of adverts and could switch it on again.
  if (!canWatchAd) {
    if (WatchAdBtn) WatchAdBtn->SetInteractable(false);
    return;
  }
  EnableWatchAd(AdOffer::RewardedAvailable());
}

void UISettlement::EnableWatchAd(bool _enable) { adButton_.Enable(_enable, Placement()); }

// ---- Claiming ------------------------------------------------------------------------------

void UISettlement::OnClaimBtnClick() {
  Session* session = Session::Instance();
  if (!session) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayBtnClick();
  // Counted before CheckInterstitial asks the session whether an advert is due, so this level is
  // included in the answer.
  session->CountPlayedLevel();
  HollyfenMgr::Click(HollyfenMgr::_00010);
  session->EndTrialCar();
  // The reward is banked before LeaveScreen has the session set up the next level.
  // CheckInterstitial comes after this screen is closed, so neither it nor its callback touches a
  // member.
  Pay(money);
  LeaveScreen();
  CheckInterstitial();
}

void UISettlement::OnAdvBtnClick() {
  if (!canWatchAd) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayBtnClick();
  // The plain claim is locked for 2 s so that it cannot pay while the advert is starting. It
  // unlocks by itself, which leaves it usable if the advert fails or closes without paying.
  engine::ui::Button* claim = ClaimBtn ? ClaimBtn->GetComponent<engine::ui::Button>() : nullptr;
  if (claim) {
    claim->SetInteractable(false);
    engine::Handle<engine::ui::Button> button(claim);
    DelayExec(kClaimLockSeconds, [button] {
      if (button) button->SetInteractable(true);
    });
  }
  AdButton::Play(Placement(), *this, [this](CUtil::AdOutcome outcome) { AdvertFinished(outcome); });
}

// A lost level's advert counts towards the interstitial however its view ends (its paid view
// and its closing both count); a won level's only when it paid.
void UISettlement::AdvertFinished(CUtil::AdOutcome outcome) {
  Session* session = Session::Instance();
  if (!session || outcome == CUtil::AdOutcome::Failed) return;
  if (!IsSuccess) session->CountPlayedLevel();
  if (outcome != CUtil::AdOutcome::Rewarded) return;
  if (IsSuccess) session->CountPlayedLevel();
  // Both ways to claim are shut during the 2 s before TriplePayout, or the reward could be paid
  // twice. Hiding the claim button holds even if the unlock timer of OnAdvBtnClick fires in that
  // time.
  SetShown(ClaimBtn.Get(), false);
  canWatchAd = false;
  if (WatchAdBtn) WatchAdBtn->SetInteractable(false);
  session->EndTrialCar();
  ResMgr* res = ResMgr::Instance();
  engine::GameObject* effect = res ? res->LoadEffect(kRewardEffect, true) : nullptr;
  if (effect) {
    effect->SetActive(false);
    effect->SetActive(true);
  }
  // A handle instead of the raw pointer, since the effect may be destroyed before the delay is
  // over.
  engine::Handle<engine::GameObject> shownEffect(effect);
  DelayExec(kPayoutDelaySeconds, [this, shownEffect] {
    // The effect outlasts the payout by 0.2 s, about 2.2 s in all after the advert paid.
    if (shownEffect) GetScene()->Destroy(shownEffect.Get(), kEffectLifeSeconds);
    TriplePayout();
  });
}

// The product wraps in 64 bits as the reward type does; no interstitial follows an advert.
void UISettlement::TriplePayout() {
  // A reward of 500 pays 1500. The multiplication is done unsigned because overflow of a signed
  // product is undefined in C++.
  Pay(static_cast<int64_t>(static_cast<uint64_t>(money) * kAdvertPayoutFactor));
  LeaveScreen();
}

void UISettlement::Pay(int64_t amount) {
  Session* session = Session::Instance();
  if (!session) return;
  // The money comes before the audio check, so a scene without an audio manager still pays.
  session->AddMoney(amount);
  AudioManager* audio = AudioManager::Instance();
  if (!audio) return;
  audio->PlayGetUIMoney();
  // On the audio manager: this screen closes at once.
  audio->DelayExec(kLuckDrawDelaySeconds, [] {
    if (AudioManager* later = AudioManager::Instance()) later->PlayLuckDraw();
  });
}

void UISettlement::LeaveScreen() {
  UIManager* ui = UIManager::Instance();
  Session* session = Session::Instance();
  if (!ui || !session) return;
  // UIRunning::Start raises the count from 0 on the first run, so the prop bar is loaded from then
  // on.
  if (Global::Instance().GameCount() > 0) ui->LoadUIByName(UIManager::kUIProp);
  ui->CloseUIByName(UIName);
  ui->LoadUIByName(UIMain::UIName);
  ui->LoadUIByName(UILevelShow::UIName);
  // Just loaded, the home screen would be drawn over the screens opened before it; as first child
  // it lies beneath them.
  ui->ChangeUIChildToFirst(UIMain::UIName);
  if (IsSuccess) session->NextLevel();
  else session->RetryGame(false);
}

void UISettlement::CheckInterstitial() {
  Session* session = Session::Instance();
  // Runs on the plain claim only; TriplePayout leaves without coming here.
  if (!session || !session->IsInterstitialDue()) return;
  HollyfenMgr::Click(HollyfenMgr::_66001);
  // The request is reported first with false, before availability is known, and again with true
  // under the next id once an advert is there.
  HollyfenSDK::OnInterstitialRequest(HollyfenMgr::_66001, false);
  if (!AdOffer::InterstitialAvailable()) return;
  // Told only when an advert is available; otherwise the function has already returned and the
  // session records no showing.
  session->InterstitialShown();
  HollyfenMgr::Click(HollyfenMgr::_66002);
  HollyfenSDK::OnInterstitialRequest(HollyfenMgr::_66002, true);
  AdOffer::PlayInterstitial([](bool success) {
    // This id alone is reported to the SDK before it is logged.
    HollyfenSDK::OnInterstitialShow(HollyfenMgr::_66003);
    HollyfenMgr::Click(HollyfenMgr::_66003);
    if (!success) return;
    for (const char* id : {HollyfenMgr::_66004, HollyfenMgr::_66005}) {
      HollyfenMgr::Click(id);
      HollyfenSDK::OnInterstitialClick(id);
    }
  });
}
