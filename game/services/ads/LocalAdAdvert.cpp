/*
 * Plays one advert on real time while the game is held still. Awake freezes and mutes the game,
 * Play sets the timing, and Update advances the clock, redraws through Show and reports the reward
 * to LocalAdSdk. The close button and the automatic end both go through Close, which frees the
 * game, tells the SDK and destroys the object. holdingGame_ makes sure that the release happens
 * once, whichever of Close and OnDestroy comes first.
 */
#include "game/services/ads/LocalAdAdvert.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/services/ads/LocalAdSdk.h"
#include "game/services/ads/LocalAdSettings.h"

REGISTER_COMPONENT(LocalAdAdvert);
REGISTER_UI_HANDLERS(LocalAdAdvert);

namespace {
// An advert that plays itself out stays on its reward this long before it closes.
constexpr float kAutoCloseLinger = 1;
}  // namespace

void LocalAdAdvert::DeclareFields(engine::Fields<LocalAdAdvert>& f) {
  f.Add("countdownText", &LocalAdAdvert::countdownText);
  f.Add("captionText", &LocalAdAdvert::captionText);
  f.Add("progressFill", &LocalAdAdvert::progressFill);
  f.Add("rewardBanner", &LocalAdAdvert::rewardBanner);
  f.Add("rewardedCaption", &LocalAdAdvert::rewardedCaption);
  f.Add("interstitialCaption", &LocalAdAdvert::interstitialCaption);
}

void LocalAdAdvert::Awake() {
  // Read before the scale is set to 0, since ReleaseGame puts this value back.
  heldTimeScale_ = engine::Time::TimeScale();
  engine::Time::SetTimeScale(0);
  engine::AudioMixer::SetMuted(true);
  holdingGame_ = true;
  if (engine::GameObject* close = CloseButton()) close->SetActive(false);
  if (rewardBanner) rewardBanner->SetActive(false);
}

void LocalAdAdvert::Play(bool rewarded, const LocalAdSettings& settings) {
  rewarded_ = rewarded;
  autoComplete_ = settings.autoComplete;
  length_ = settings.advertLength;
  // The button never comes later than the end: with closeButtonAfter 5 and advertLength 3 it
  // appears at 3 seconds.
  closeAfter_ = std::min(settings.closeButtonAfter, settings.advertLength);
  elapsed_ = 0;
  if (captionText) captionText->text = rewarded ? rewardedCaption : interstitialCaption;
  // Draws the starting countdown now instead of leaving the template's text until the first
  // Update.
  Show(0);
}

void LocalAdAdvert::Update() {
  // Unscaled time is needed because Awake set the time scale to 0; scaled time would stand still.
  elapsed_ += engine::Time::UnscaledDeltaTime();
  Show(elapsed_);
  // rewardShown_ keeps this to one report per advert. A viewer who closes before length_ earns
  // nothing.
  if (elapsed_ >= length_ && rewarded_ && !rewardShown_) {
    rewardShown_ = true;
    if (rewardBanner) rewardBanner->SetActive(true);
    LocalAdSdk::AdvertRewarded();
  }
  // With a length of 15 the advert closes itself at 16 seconds, after the reward step above has
  // run.
  if (autoComplete_ && elapsed_ >= length_ + kAutoCloseLinger) Close();
}

void LocalAdAdvert::Show(float elapsed) {
  const float left = std::max(0.0f, length_ - elapsed);
  // Rounding up keeps "0" for the very end: 14.9 seconds left shows 15, and 0.2 shows 1.
  if (countdownText) countdownText->text = std::to_string(static_cast<int>(std::ceil(left)));
  // A zero length counts as full, which avoids dividing by zero.
  if (progressFill) progressFill->fillAmount = length_ > 0 ? std::min(1.0f, elapsed / length_) : 1.0f;
  if (engine::GameObject* close = CloseButton(); close && elapsed >= closeAfter_) close->SetActive(true);
}

engine::GameObject* LocalAdAdvert::CloseButton() const {
  engine::Transform* close = transform().Find(kCloseButton);
  return close ? &close->gameObject() : nullptr;
}

void LocalAdAdvert::OnCloseBtnClick() { Close(); }

void LocalAdAdvert::Close() {
  // A second click, or a click after the automatic close, must not report the closing twice.
  if (!holdingGame_) return;
  ReleaseGame();
  LocalAdSdk::AdvertClosed();
  GetScene()->Destroy(&gameObject());
}

// Covers an advert destroyed without Close, which would otherwise leave the game frozen and muted;
// after Close it does nothing.
void LocalAdAdvert::OnDestroy() { ReleaseGame(); }

// The game gets back the time scale it had and its sound, unless it is being torn down with the
// advert.
void LocalAdAdvert::ReleaseGame() {
  if (!holdingGame_) return;
  holdingGame_ = false;
  engine::Time::SetTimeScale(heldTimeScale_);
  engine::AudioMixer::SetMuted(false);
}
