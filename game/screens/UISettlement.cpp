/*
 * Shows how a level ended, counts its reward up and pays it into the bank, once or three times
 * over. Open hands in the outcome and the reward; IsSuccess then steers the level counters, the
 * report ids and the choice of the next level. The end of the title slide starts the count-up, and
 * the end of the count-up reveals the claim buttons. Both ways of claiming go through Pay and
 * LeaveScreen, the advert's after a delay, and only the plain claim goes on to CheckInterstitial.
 * The bank and the claim counter PlayLevelCount belong to MainManager, not to this screen.
 */
#include "game/screens/UISettlement.h"

#include <random>

#include "engine/core/Scene.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/MainManager.h"
#include "game/flow/ResMgr.h"
#include "game/screens/AdOffer.h"
#include "game/screens/UILevelShow.h"
#include "game/screens/UIMain.h"
#include "game/screens/UIManager.h"
#include "game/screens/UIMoney.h"
#include "game/services/HollyfenMgr.h"
#include "game/services/HollyfenSDK.h"
#include "game/session/Global.h"
#include "game/sound/AudioManager.h"

REGISTER_COMPONENT(UISettlement);
REGISTER_UI_HANDLERS(UISettlement);

namespace {

void SetShown(engine::GameObject* object, bool show) {
  if (object) object->SetActive(show);
}

// Without current Prefs the value is dropped silently; the session's own counter has been raised
// by then.
void Store(const char* key, int value) {
  if (engine::Prefs* prefs = engine::Prefs::Current()) prefs->SetInt(key, value);
}

void SetColor(engine::ui::Text* text, const glm::vec4& color) {
  if (text) text->color = color;
}

int RandomSuccessSound() {
  // The generator is static, so it is seeded once and carries on between results. Both bounds are
  // inclusive, which makes the sound number 1 or 2.
  static std::mt19937 rng{std::random_device{}()};
  return std::uniform_int_distribution<int>(1, 2)(rng);
}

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
  ui->ChangeUIChildToLast(UIMoney::UIName);
  UISettlement* result = ui->OpenScreen<UISettlement>(UIName);
  if (!result) return;
  // IsSuccess has to be set before Start, which reads it to count the win and to pick the report
  // id.
  result->ShowResult(isSuccess);
  result->SetRewardMoney(reward);
}

void UISettlement::Awake() {
  // The label colours are saved before EnableWatchAd, which may paint both labels grey; saved
  // later, grey would become their normal colour.
  if (AdClaimText) AdClaimColor = AdClaimText->color;
  if (AdX3Text) AdX3Color = AdX3Text->color;
  EnableWatchAd(AdOffer::RewardedAvailable());
  tTitle = transform().Find(kTitle);
  tMoney = transform().Find(kMoney);
  ShowClaimButtons(false);
  SlideTitleIn();
}

void UISettlement::SlideTitleIn() {
  auto* rect = tTitle ? tTitle->gameObject().GetComponent<engine::ui::RectTransform>() : nullptr;
  // With no title to slide, the count-up starts directly, since it is also what brings up the
  // claim buttons.
  if (!rect) return ReadingTableEffect(money, 0, moneyText, kCountUpSteps);
  const float x = rect->anchoredPosition.x;
  rect->anchoredPosition.x = x - kTitleSlide;
  engine::Handle<engine::ui::RectTransform> title(rect);
  // The completion step reads money when the slide ends, half a second later, so a reward set in
  // the meantime is the one counted up. The title is held by a handle, and a step that finds it
  // gone does nothing.
  engine::Tween::Value(*this, x - kTitleSlide, x, kTitleSeconds, [title](float value) {
    if (title) title->anchoredPosition.x = value;
  }).OnComplete([this] { ReadingTableEffect(money, 0, moneyText, kCountUpSteps); });
}

void UISettlement::Start() {
  MainManager* session = MainManager::Instance();
  if (session) {
    if (levelText) levelText->gameObject().SetActive(session->IsGameLevel);
    // The number is written before CountLevelWon raises it, so the screen names the level just
    // played: CurUserLevel 4 shows "5" and then becomes 5 on a win.
    if (levelText && session->IsGameLevel) levelText->text = std::to_string(session->CurUserLevel + 1);
    if (IsSuccess) CountLevelWon();
  }
  HollyfenMgr::Click(IsSuccess ? HollyfenMgr::_00007 : HollyfenMgr::_00008);
  CountResultShown();
  canWatchAd = true;
}

// A won level raises the levels won; a won bonus stage raises the bonus stages won instead.
void UISettlement::CountLevelWon() {
  // The caller must have checked that there is a session, as Start does. The win is counted when
  // the result appears, not when it is claimed.
  MainManager* session = MainManager::Instance();
  if (session->IsGameLevel) {
    session->CurUserLevel += 1;
    Store(Global::kCurUserLevel, session->CurUserLevel);
  } else {
    session->BonusStage += 1;
    Store(Global::kBonusStage, session->BonusStage);
  }
}

// Results shown are counted up to the tenth; the tenth primes the interstitial so the first
// claim from it can already show one.
void UISettlement::CountResultShown() {
  Global& global = Global::Instance();
  // With 9 results counted, 9 > 9 is false, so the count becomes 10 and PlayLevelCount is set to
  // 3. From then on 10 > 9 returns here, so the priming happens once.
  if (global.GameInCount() > kInterstitialFromResult - 1) return;
  global.SetGameInCount(global.GameInCount() + 1);
  MainManager* session = MainManager::Instance();
  if (global.GameInCount() == kInterstitialFromResult && session) session->PlayLevelCount = kClaimsPerInterstitial;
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
  // The label starts from "0" because CountUp writes the amount in steps and the full reward only
  // at its end.
  if (moneyText) moneyText->text = "0";
}

// ---- The count-up --------------------------------------------------------------------------

void UISettlement::ReadingTableEffect(int64_t max, int64_t min, engine::Handle<engine::ui::Text> text,
                                      int changeSpeed) {
  StartRoutine(CountUp(max, min, text, changeSpeed));
}

engine::Routine UISettlement::CountUp(int64_t max, int64_t min, engine::Handle<engine::ui::Text> text,
                                      int changeSpeed) {
  // Integer division drops the remainder: 1005 in 10 steps counts by 100 up to 1000, and the write
  // of max after the loop makes it 1005. A reward below 10 has a step of 0 and stays at its start
  // until then. With no steps the division and the loop are both skipped and max is written at
  // once.
  const int64_t step = changeSpeed > 0 ? (max - min) / changeSpeed : 0;
  int64_t value = min;
  for (int i = 0; i < changeSpeed; ++i) {
    value += step;
    if (text) text->text = std::to_string(value);
    if (tMoney) {
      // The running pulse is stopped and the scale put back to 1 first, so each pulse grows from
      // the normal size instead of from where the last one stopped.
      pulse_.Kill();
      tMoney->SetLocalScale(glm::vec3(1));
      pulse_ = engine::Tween::Scale(*tMoney, kPulseScale, kCountUpStepSeconds);
    }
    co_await engine::WaitSeconds(kCountUpStepSeconds);
  }
  if (text) text->text = std::to_string(max);
  pulse_.Kill();
  if (tMoney) tMoney->SetLocalScale(glm::vec3(1));
  // The buttons hidden in Awake come back only here, so nothing can be claimed while the number is
  // still counting.
  ShowClaimButtons(true);
}

void UISettlement::ShowClaimButtons(bool show) {
  SetShown(ClaimBtn.Get(), show);
  if (WatchAdBtn) WatchAdBtn->gameObject().SetActive(show);
}

// ---- The advert offer ----------------------------------------------------------------------

void UISettlement::Update() {
  // Once an advert has paid, canWatchAd is false and the button is held off here; otherwise the
  // availability check below would enable it again on the next frame.
  if (!canWatchAd) {
    if (WatchAdBtn) WatchAdBtn->SetInteractable(false);
    return;
  }
  EnableWatchAd(AdOffer::RewardedAvailable());
}

void UISettlement::EnableWatchAd(bool _enable) {
  if (WatchAdBtn) WatchAdBtn->SetInteractable(_enable);
  const std::vector<std::string>& sprites = _enable ? AdHight : AdGray;
  // The loop stops at the shorter of the two lists, so an image without a matching sprite name
  // keeps the sprite it has.
  for (size_t i = 0; i < AdImage.size() && i < sprites.size(); ++i)
    if (AdImage[i]) AdImage[i]->sprite = sprites[i];
  const glm::vec4 grey(kGrey, kGrey, kGrey, 1);
  SetColor(AdClaimText.Get(), _enable ? AdClaimColor : grey);
  SetColor(AdX3Text.Get(), _enable ? AdX3Color : grey);
  const char* id = _enable ? AdId(HollyfenMgr::_63001, HollyfenMgr::_64001)
                           : AdId(HollyfenMgr::_63002, HollyfenMgr::_64002);
  HollyfenMgr::Click(id);
  HollyfenSDK::OnRewardRequest(id, _enable);
}

// ---- Claiming ------------------------------------------------------------------------------

void UISettlement::OnClaimBtnClick() {
  MainManager* session = MainManager::Instance();
  if (!session) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayBtnClick();
  // This claim is counted before CheckInterstitial looks at the total, so a count of 2 becomes 3
  // and is already enough.
  session->PlayLevelCount += 1;
  HollyfenMgr::Click(HollyfenMgr::_00010);
  session->UseRandomCarName.clear();  // a trial car ends with the level
  Pay(money);
  LeaveScreen();
  // This comes after the screen has been closed, and CheckInterstitial works only with the
  // session, the globals and the advert services, not with this screen's fields.
  CheckInterstitial();
}

void UISettlement::OnAdvBtnClick() {
  if (!canWatchAd) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayBtnClick();
  engine::ui::Button* claim = ClaimBtn ? ClaimBtn->GetComponent<engine::ui::Button>() : nullptr;
  if (claim) {
    // The plain claim is locked for 2 seconds so that it is not pressed while the advert starts.
    // The delayed unlock holds the button by a handle and does nothing if it has gone.
    claim->SetInteractable(false);
    engine::Handle<engine::ui::Button> button(claim);
    DelayExec(kClaimLockSeconds, [button] {
      if (button) button->SetInteractable(true);
    });
  }
  const char* open = AdId(HollyfenMgr::_63004, HollyfenMgr::_64004);
  HollyfenMgr::Click(open);
  HollyfenSDK::OnRewardOpen(open);
  // The advert may end after this screen has gone. The handle is tested in the callback, and a
  // result for a closed screen is then ignored. The click callback needs only the id, which is
  // picked now.
  engine::Handle<UISettlement> self(this);
  const char* clicked = AdId(HollyfenMgr::_63007, HollyfenMgr::_64007);
  AdOffer::PlayRewarded(
      [self](bool success) {
        if (self) self->AdvertFinished(success);
      },
      [clicked] {
        HollyfenMgr::Click(clicked);
        HollyfenSDK::OnRewardClick(clicked);
      });
}

// A lost level's advert counts towards the interstitial whatever its outcome; a won level's
// only when it paid.
void UISettlement::AdvertFinished(bool success) {
  MainManager* session = MainManager::Instance();
  if (!session) return;
  if (!IsSuccess) session->PlayLevelCount += 1;
  const char* shown = AdId(HollyfenMgr::_63006, HollyfenMgr::_64006);
  HollyfenMgr::Click(shown);
  HollyfenSDK::OnRewardShow(shown);
  if (!success) {
    const char* closed = AdId(HollyfenMgr::_63005, HollyfenMgr::_64005);
    HollyfenMgr::Click(closed);
    HollyfenSDK::OnRewardClose(closed);
    return;
  }
  if (IsSuccess) session->PlayLevelCount += 1;
  // The payout waits 2 seconds, so both ways of claiming are taken away first. Hiding the plain
  // claim and clearing canWatchAd keep the same reward from being claimed again in that time.
  SetShown(ClaimBtn.Get(), false);
  canWatchAd = false;
  if (WatchAdBtn) WatchAdBtn->SetInteractable(false);
  session->UseRandomCarName.clear();
  ResMgr* res = ResMgr::Instance();
  engine::GameObject* effect = res ? res->LoadEffect(kRewardEffect, true) : nullptr;
  if (effect) {
    effect->SetActive(false);
    effect->SetActive(true);
  }
  engine::Handle<engine::GameObject> shownEffect(effect);
  // The screen stays open during this delay because TriplePayout is what closes it. The effect is
  // held by a handle, as it may have gone by the time the delay ends.
  DelayExec(kPayoutDelaySeconds, [this, shownEffect] {
    if (shownEffect) GetScene()->Destroy(shownEffect.Get(), kEffectLifeSeconds);
    TriplePayout();
  });
  const char* finished = AdId(HollyfenMgr::_63003, HollyfenMgr::_64003);
  HollyfenMgr::Click(finished);
  HollyfenSDK::OnRewardFinish(finished);
  const char* closed = AdId(HollyfenMgr::_63008, HollyfenMgr::_64008);
  HollyfenMgr::Click(closed);
  HollyfenSDK::OnRewardClose(closed);
}

// The product wraps in 64 bits as the reward type does; no interstitial follows an advert.
void UISettlement::TriplePayout() {
  // Signed overflow is undefined in C++, so the product is taken on the unsigned value and cast
  // back. A reward of 500 pays 1500.
  Pay(static_cast<int64_t>(static_cast<uint64_t>(money) * kAdvertPayoutFactor));
  LeaveScreen();
}

void UISettlement::Pay(int64_t amount) {
  MainManager* session = MainManager::Instance();
  if (!session) return;
  // The old balance is read before the bank changes because UpdateMoney needs both ends of the
  // count: a bank of 1000 and a payment of 500 pass 1500 and 1000.
  const BigInteger old = session->BigTotalMoney();
  session->SetBigTotalMoney(old + amount);
  if (UIManager* ui = UIManager::Instance()) ui->UpdateMoney(session->BigTotalMoney(), old);
  AudioManager* audio = AudioManager::Instance();
  if (!audio) return;
  audio->PlayGetUIMoney();
  // On the audio manager: this screen closes at once.
  audio->DelayExec(kLuckDrawDelaySeconds, [] {
    if (AudioManager* later = AudioManager::Instance()) later->PlayLuckDraw();
  });
}

// The prop bar ("UIProp") also opens here for a player who has started a run, once the props
// are part of the game; until then there is no such screen to open.
void UISettlement::LeaveScreen() {
  UIManager* ui = UIManager::Instance();
  MainManager* session = MainManager::Instance();
  if (!ui || !session) return;
  ui->CloseUIByName(UIName);
  ui->LoadUIByName(UIMain::UIName);
  ui->LoadUIByName(UILevelShow::UIName);
  // The last child is drawn in front, as Open uses for the money display, so moving the home
  // screen to first place puts it behind the others.
  ui->ChangeUIChildToFirst(UIMain::UIName);
  // A won level was already counted in Start, so this only picks how the session goes on.
  if (IsSuccess) session->NextLevel();
  else session->RetryGame(false);
}

void UISettlement::CheckInterstitial() {
  MainManager* session = MainManager::Instance();
  // Both limits must be met: at least 10 results shown and at least 3 counted claims since the
  // last reset.
  if (!session || Global::Instance().GameInCount() < kInterstitialFromResult ||
      session->PlayLevelCount < kClaimsPerInterstitial)
    return;
  HollyfenMgr::Click(HollyfenMgr::_66001);
  HollyfenSDK::OnInterstitialRequest(HollyfenMgr::_66001, false);
  // With no advert ready PlayLevelCount is left as it is, so the next plain claim asks again
  // instead of waiting for three more.
  if (!AdOffer::InterstitialAvailable()) return;
  // The count starts over before the advert plays, so an advert that fails uses up the turn as
  // well.
  session->PlayLevelCount = 0;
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
