/*
 * Shows the clown count, passes taps to the session and pays the bonus once. UpdateClownNum copies
 * the session's count into clownNum_, and the labels and both payouts are worked out from that
 * copy, so it has to be current before the result panel opens. The claim button pays directly,
 * while the advert button pays from the callback that reports how the view ended. Both routes meet
 * in Pay, where paid_ lets a single payout through and the session is told to finish shortly
 * afterwards.
 */
#include "game/enemies/UIClown.h"

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/services/HollyfenMgr.h"
#include "game/session/Session.h"
#include "game/sound/AudioManager.h"
#include "game/widgets/AdOffer.h"

REGISTER_COMPONENT(UIClown);
REGISTER_UI_HANDLERS(UIClown);

namespace {

const AdPlacement kClownPlacement{HollyfenMgr::_69001, HollyfenMgr::_69002, HollyfenMgr::_69004, HollyfenMgr::_69006,
                                  HollyfenMgr::_69003, HollyfenMgr::_69005, HollyfenMgr::_69008};

void SetShown(engine::GameObject* object, bool show) {
  if (object) object->SetActive(show);
}

void SetText(const engine::Handle<engine::ui::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

std::string Times(int64_t n) { return "X" + std::to_string(n); }

}  // namespace

void UIClown::DeclareFields(engine::Fields<UIClown>& f) {
  f.Add("txtClownNum", &UIClown::txtClownNum);
  f.Add("txtCollect2Num", &UIClown::txtCollect2Num);
  f.Add("txtCollect2", &UIClown::txtCollect2);
  f.Add("txtCollectNum", &UIClown::txtCollectNum);
  f.Add("txtCollect", &UIClown::txtCollect);
  f.Add("ClickPanel", &UIClown::ClickPanel);
  f.Add("txtClick", &UIClown::txtClick);
  f.Add("Icon", &UIClown::Icon);
  f.Add("ResultPanel", &UIClown::ResultPanel);
  f.Add("btnAd", &UIClown::btnAd);
  f.Add("ImgAds", &UIClown::ImgAds);
  f.Add("ImgAdH", &UIClown::ImgAdH);
  f.Add("ImgAdG", &UIClown::ImgAdG);
  f.Add("txtClaim", &UIClown::txtClaim);
}

int32_t UIClown::PlainReward(int clowns, int award) {
  // Multiplied as unsigned because signed overflow is undefined in C++; a product that is too
  // large wraps. 3 clowns at 50 give 150, and 70000 x 70000 wraps to 605032704.
  return static_cast<int32_t>(static_cast<uint32_t>(clowns) * static_cast<uint32_t>(award));
}

int32_t UIClown::AdvertReward(int clowns, int award) {
  return static_cast<int32_t>(static_cast<uint32_t>(PlainReward(clowns, award)) * kAdvertPayoutFactor);
}

// The advert labels' colours as the template has them are their lit colours.
void UIClown::Awake() {
  adButton_ = AdButton({btnAd, ImgAds, ImgAdH, ImgAdG, {txtClaim, txtCollect2Num, txtCollect2}});
  SetShown(ClickPanel.Get(), false);
  SetShown(ResultPanel.Get(), false);
  UpdateClownNum();
}

void UIClown::Update() { UpdateAd(); }

// Looked at every frame in every phase; the placement hears of a change only.
void UIClown::UpdateAd() {
  const int shown = AdOffer::RewardedAvailable() ? 1 : 0;
  // adShown_ starts at -1, which matches neither state, so the first Update always sets the
  // button's look.
  if (shown == adShown_) return;
  adShown_ = shown;
  adButton_.Enable(shown == 1, kClownPlacement);
}

void UIClown::UpdateClownNum() {
  const Session* session = Session::Instance();
  clownNum_ = session ? session->GetClearClownCount() : 0;
  SetShown(Icon.Get(), clownNum_ > 0);
  // At zero the label keeps its earlier text; only the icon is switched off.
  if (clownNum_ > 0) SetText(txtClownNum, Times(clownNum_));
}

glm::vec2 UIClown::IconScreenPoint() const {
  const auto* rect = Icon ? Icon->GetComponent<engine::ui::RectTransform>() : nullptr;
  const engine::ui::Canvas* canvas = rect ? rect->FindCanvas() : nullptr;
  if (!canvas) return glm::vec2(0);
  const engine::ui::UiRect area = rect->CanvasRect();
  // Canvas units times the scale factor give pixels: a rect from (100, 200) to (140, 240) has its
  // centre at (120, 220), which at scale 2 is (240, 440). With no icon, rect or canvas the answer
  // is (0, 0).
  return (area.min + area.max) * 0.5f * canvas->ScaleFactor();
}

void UIClown::ShowClickPanel() {
  SetShown(ClickPanel.Get(), true);
  SetShown(ResultPanel.Get(), false);
}

void UIClown::ShowResultPanel() {
  SetShown(ClickPanel.Get(), false);
  SetShown(ResultPanel.Get(), true);
  UpdateCollect();
}

void UIClown::UpdateCollect() {
  const Session* session = Session::Instance();
  if (!session) return;
  const int award = session->GetClownClickAward();
  if (txtCollectNum) txtCollectNum->gameObject().SetActive(session->GetClownClickCount() > 1);
  SetText(txtCollectNum, Times(clownNum_));
  SetText(txtCollect, std::to_string(PlainReward(clownNum_, award)));
  // Widened to 64 bits before doubling, so this label cannot overflow. For 3 clowns at 50 the
  // advert labels read X6 and 300.
  SetText(txtCollect2Num, Times(static_cast<int64_t>(clownNum_) * kAdvertPayoutFactor));
  SetText(txtCollect2, std::to_string(AdvertReward(clownNum_, award)));
}

// ---- Taps and payouts ------------------------------------------------------------------------

void UIClown::OnBgClick() {
  if (engine::ui::Text* prompt = txtClick.Get()) {
    // The running pulse is stopped and the scale put back to 1 first, so quick taps each grow from
    // 1 to 1.4 and do not build on a half-grown prompt.
    pulse_.Kill();
    engine::Transform& t = prompt->transform();
    t.SetLocalScale(glm::vec3(1));
    // The callback holds a handle and tests it, since the prompt may be gone by the time the tween
    // completes.
    engine::Handle<engine::Transform> target(&t);
    pulse_ = engine::Tween::Scale(t, kTapPulseScale, kTapPulseSeconds)
                 .SetEase(engine::EaseType::OutCubic)
                 .OnComplete([target] {
                   if (target) target->SetLocalScale(glm::vec3(1));
                 });
  }
  if (Session* session = Session::Instance()) session->ClickZombie();
}

void UIClown::OnClaimClick() {
  const Session* session = Session::Instance();
  if (!session) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayBtnClick();
  Pay(PlainReward(clownNum_, session->GetClownClickAward()));
}

void UIClown::OnCollectClick() {
  // Keeps a new advert from starting once the bonus is paid. Pay tests again, because a plain
  // claim can be paid while an advert is still pending.
  if (paid_) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayBtnClick();
  AdButton::Play(kClownPlacement, *this, [this](CUtil::AdOutcome outcome) { AdvertEnded(outcome); });
}

// A view that ends without its reward pays nothing and leaves the offer open.
void UIClown::AdvertEnded(CUtil::AdOutcome outcome) {
  const Session* session = Session::Instance();
  if (outcome != CUtil::AdOutcome::Rewarded || !session) return;
  Pay(AdvertReward(clownNum_, session->GetClownClickAward()));
}

void UIClown::Pay(int64_t amount) {
  Session* session = Session::Instance();
  // Without a session paid_ stays false, so a later press can still pay.
  if (paid_ || !session) return;
  paid_ = true;
  session->AddMoney(amount);
  DelayExec(kCloseDelaySeconds, [] {
    // The session is looked up afresh because this runs 0.1 s later, when the earlier pointer may
    // no longer be valid.
    if (Session* later = Session::Instance()) later->FinishClownBonus();
  });
}
