/*
 * Drives one prop button: public setters give its lock, stock and fill looks, taps spend or earn
 * stock, and Update counts the cool-down. Stock and lock state live in Global, so the badge is a
 * copy that SetNum has to refresh after a change. A tap that spends stock sets UseProp and refills
 * cdTimer; Update then drains the timer, draws the fill and ends with EnableProp. The advert
 * button follows AdOffer, which Update polls while the button's object is active.
 */
#include "game/powerups/UIPropItem.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/powerups/UIProp.h"
#include "game/services/HollyfenMgr.h"
#include "game/session/Global.h"
#include "game/session/Session.h"
#include "game/widgets/AdOffer.h"

REGISTER_COMPONENT(UIPropItem);
REGISTER_UI_HANDLERS(UIPropItem);

namespace {

using CUtil::AdOutcome;

// The prop bar's advert: offered, asked for, and how each view ended.
const AdPlacement kPlacement{HollyfenMgr::_68001, HollyfenMgr::_68002, HollyfenMgr::_68004, HollyfenMgr::_68006,
                             HollyfenMgr::_68003, HollyfenMgr::_68005, HollyfenMgr::_68008};

// Indexed by prop id minus one, so prop 3 reads entry 2 and unlocks at level 9. If kPropCount
// grows without new values here, the extra entries are 0.
constexpr std::array<int, Global::kPropCount> kUnlockLevels{7, 11, 9, 5};

void SetShown(engine::GameObject* object, bool show) {
  if (object) object->SetActive(show);
}

}  // namespace

void UIPropItem::DeclareFields(engine::Fields<UIPropItem>& f) {
  f.Add("PropId", &UIPropItem::PropId);
  f.Add("CdTime", &UIPropItem::CdTime);
  f.Add("BtnProp", &UIPropItem::BtnProp);
  f.Add("ImgIcon", &UIPropItem::ImgIcon);
  f.Add("ImgNum", &UIPropItem::ImgNum);
  f.Add("ImgLock", &UIPropItem::ImgLock);
  f.Add("txtNum", &UIPropItem::txtNum);
  f.Add("imgProcessCd", &UIPropItem::imgProcessCd);
  f.Add("objAd", &UIPropItem::objAd);
  f.Add("btnAd", &UIPropItem::btnAd);
  f.Add("txtAd", &UIPropItem::txtAd);
  f.Add("iconSpriteH", &UIPropItem::iconSpriteH);
  f.Add("iconSpriteG", &UIPropItem::iconSpriteG);
  f.Add("numSpriteG", &UIPropItem::numSpriteG);
  f.Add("numSpriteR", &UIPropItem::numSpriteR);
  f.Add("adSpriteReady", &UIPropItem::adSpriteReady);
  f.Add("adSpriteGrey", &UIPropItem::adSpriteGrey);
}

std::string UIPropItem::UnlockTip(int propid) {
  // Ids start at 1; 0 or an id above kPropCount gives an empty tip instead of an index outside the
  // table.
  if (propid < 1 || propid > Global::kPropCount) return {};
  return "Level " + std::to_string(kUnlockLevels[static_cast<size_t>(propid - 1)]) + " unlock";
}

void UIPropItem::Awake() {
  engine::Handle<engine::ui::Image> adImage = btnAd ? btnAd->gameObject().GetComponent<engine::ui::Image>() : nullptr;
  // The button stays tappable without an advert: its tap then says the video is loading.
  adButton_ = AdButton({nullptr, {adImage}, {adSpriteReady}, {adSpriteGrey}, {txtAd}});
}

void UIPropItem::Start() {
  if (ImgIcon) ImgIcon->color = glm::vec4(1);
  ShowFill(false);
  // The timer starts full but stands still, because Update ignores it until a tap sets UseProp.
  cdTimer = CdTime;
}

void UIPropItem::Update() {
  // Redraws only when availability differs from the state last drawn. A hidden advert button is
  // not polled, so ApplyLock and ShowAd refresh it when they show it.
  if (objAd && objAd->ActiveSelf() && AdOffer::RewardedAvailable() != adReady_) RefreshAdLook();
  if (!UseProp || cdTimer <= 0) return;
  cdTimer -= engine::Time::DeltaTime();
  // The fill is the share of the rest still left: with CdTime 3 and 0.75 s to go it is 0.25.
  // EnableProp hides it again in the same frame the timer reaches or passes zero.
  ShowProcess(CdTime > 0 ? cdTimer / CdTime : 0);
  if (cdTimer <= 0) EnableProp();
}

// ---- Looks -------------------------------------------------------------------------------------

void UIPropItem::ApplyLock(bool locked, bool showAd) {
  ShowFill(false);
  if (ImgIcon) ImgIcon->sprite = locked ? iconSpriteG : iconSpriteH;
  // The lock wins over showAd. When the button does appear its look is refreshed, since
  // availability may have changed while it was hidden.
  SetShown(objAd.Get(), showAd && !locked);
  if (showAd && !locked) RefreshAdLook();
  if (ImgNum) ImgNum->gameObject().SetActive(!locked);
  if (ImgLock) ImgLock->gameObject().SetActive(locked);
  if (BtnProp) BtnProp->SetInteractable(!locked);
}

void UIPropItem::SetLock(bool locked) { ApplyLock(locked, true); }

void UIPropItem::SetLock2(bool locked) { ApplyLock(locked, false); }

bool UIPropItem::IsLocked() const { return !Global::Instance().UnlockProp(PropId); }

// Draws only; storing the count is the caller's job. A stock of 0 gives a white figure on
// numSpriteR, 1 or more gives numColorG on numSpriteG.
void UIPropItem::SetNum(int n) {
  if (txtNum) {
    txtNum->text = std::to_string(n);
    txtNum->color = n > 0 ? numColorG : glm::vec4(1);
  }
  if (ImgNum) ImgNum->sprite = n > 0 ? numSpriteG : numSpriteR;
}

void UIPropItem::ShowFill(bool show) {
  engine::Transform* display = imgProcessCd ? imgProcessCd->transform().Parent() : nullptr;
  if (display) display->gameObject().SetActive(show);
}

void UIPropItem::ShowProcess(float fill) {
  ShowFill(true);
  if (imgProcessCd) imgProcessCd->fillAmount = fill;
}

void UIPropItem::EnableProp() {
  ShowFill(false);
  UseProp = false;
  if (BtnProp) BtnProp->SetInteractable(true);
}

void UIPropItem::ShowAd(bool show) {
  // For a locked prop the button is hidden even when show is true, and the fill is then left as it
  // was.
  const bool offered = show && !IsLocked();
  SetShown(objAd.Get(), offered);
  if (offered) {
    ShowFill(false);
    RefreshAdLook();
  }
}

void UIPropItem::RefreshAdLook() {
  adReady_ = AdOffer::RewardedAvailable();
  adButton_.Enable(adReady_, kPlacement);
}

// ---- Taps ----------------------------------------------------------------------------------------

void UIPropItem::OnBtnProp() {
  // Closing the arrow and marking the prop as used come before the checks, so they happen even
  // when nothing can be spent.
  if (UIProp* bar = TheBar()) bar->CloseArr();
  Global& global = Global::Instance();
  if (!global.UsedProp(PropId)) global.SetUsedProp(PropId, true);
  Session* session = Session::Instance();
  // Beyond this line there is a session, the game is not stopped and at least one prop is in
  // stock, so the decrement below cannot go under 0.
  if (!session || session->GetIsStopGame() || global.GetPropCount(PropId) <= 0) return;
  HollyfenMgr::ClickRecordString(HollyfenMgr::_00031,
                                 std::to_string(session->GetCurUserLevel() + 1) + "-" + std::to_string(session->GetGameStage()),
                                 PropId);
  session->UseProp(PropId);
  global.SetPropCount(PropId, global.GetPropCount(PropId) - 1);
  SetNum(global.GetPropCount(PropId));
  // The flag starts the countdown in Update, and the button stays dead until EnableProp clears
  // both.
  UseProp = true;
  if (BtnProp) BtnProp->SetInteractable(false);
  cdTimer = CdTime;
}

void UIPropItem::OnBtnAd() {
  // Asked afresh, because adReady_ holds only the state last drawn.
  if (!AdOffer::RewardedAvailable()) {
    if (UIProp* bar = TheBar()) bar->ShowTip(kVideoLoading);
    return;
  }
  AdButton::Play(kPlacement, *this, [this](AdOutcome outcome) { AdvertEnded(outcome); });
}

void UIPropItem::AdvertEnded(AdOutcome outcome) {
  if (outcome != AdOutcome::Rewarded) return;
  if (UIProp* bar = TheBar()) bar->GainProp(PropId);
  Global& global = Global::Instance();
  // The gain is stored at once, so it does not depend on the delayed badge. The lambda copies
  // stock because this local is gone when the delay ends.
  const int stock = global.GetPropCount(PropId) + 1;
  global.SetPropCount(PropId, stock);
  DelayExec(kGainShownSeconds, [this, stock] { SetNum(stock); });
  const Session* session = Session::Instance();
  // The level is logged one higher than the stored value, so 0 is logged as 1, the same figure
  // used when there is no session.
  HollyfenMgr::ClickRecordString(HollyfenMgr::_00032, std::to_string(PropId), session ? session->GetCurUserLevel() + 1 : 1);
}

// An item without a bar still gets null back after the log entry, so callers must test the result.
UIProp* UIPropItem::TheBar() const {
  if (!Bar) engine::Log::Error("Prop item " + std::to_string(PropId) + " is not on a prop bar");
  return Bar.Get();
}

void UIPropItem::OnUnlockTipBtn() {
  if (UIProp* bar = TheBar()) bar->ShowTip(UnlockTip(PropId));
}
