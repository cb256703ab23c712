/*
 * Watches the session's bank for growth and shows the gain as a rising, fading label. Each frame
 * compares the bank with the last reading, adds a gain to shown_ and restarts age_, from which
 * Animate works out visibility, fade and height.
 */
#include "game/feel/CoinPopup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/feel/JuiceSwitch.h"
#include "game/flow/MainManager.h"

REGISTER_COMPONENT(CoinPopup);

void CoinPopup::DeclareFields(engine::Fields<CoinPopup>& f) {
  f.Add("label", &CoinPopup::label);
  f.Add("rise", &CoinPopup::rise);
  f.Add("seconds", &CoinPopup::seconds);
}

void CoinPopup::Start() {
  if (!label) return;
  if (auto* rect = label->gameObject().GetComponent<engine::ui::RectTransform>()) home_ = rect->anchoredPosition;
  label->gameObject().SetActive(false);
}

void CoinPopup::Update() {
  const MainManager* session = MainManager::Instance();
  if (!session) return;
  const BigInteger now = session->BigTotalMoney();
  // bank_ is empty until the first reading, so money already banked at the start is not shown as a
  // gain.
  const bool grew = bank_ && now > *bank_;
  if (grew && JuiceSwitch::On()) {
    // A gain of 5 while +10 is still up makes +15; once the label has expired, the sum starts from
    // 0 and shows +5.
    shown_ = (age_ < seconds ? shown_ : BigInteger(0)) + (now - *bank_);
    age_ = 0;
  }
  bank_ = now;
  age_ += engine::Time::UnscaledDeltaTime();
  if (JuiceSwitch::On() && label) Animate();
}

void CoinPopup::Animate() {
  const bool visible = age_ < seconds;
  label->gameObject().SetActive(visible);
  if (!visible) return;
  const float t = age_ / seconds;
  label->text = "+" + ToDecimalString(shown_);
  // Opaque for the first half of the life, then a straight fade: t 0.75 gives 0.5.
  label->color.w = std::clamp(2 - 2 * t, 0.0f, 1.0f);
  // The rise slows towards its end: at t 0.5 the label is already 0.75 of the way up, 112.5 of 150
  // units.
  if (auto* rect = label->gameObject().GetComponent<engine::ui::RectTransform>())
    rect->anchoredPosition = home_ + glm::vec2(0, rise * (1 - (1 - t) * (1 - t)));
}
