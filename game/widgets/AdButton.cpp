/*
 * Swaps a button's look between ready and grey, and turns a rewarded view's outcomes into
 * analytics calls to HollyfenMgr and HollyfenSDK. The constructor records the ready colours that
 * Enable later restores, so it must run before any greying. Play uses none of that state.
 */
#include "game/widgets/AdButton.h"

#include "game/services/HollyfenMgr.h"
#include "game/services/sdk/HollyfenSDK.h"
#include "game/widgets/AdOffer.h"

using CUtil::AdOutcome;

AdButton::AdButton(Look look) : look_(std::move(look)) {
  // A null text still gets an entry, white, so that readyColors_[i] stays matched to
  // look_.texts[i] in Enable.
  for (const auto& text : look_.texts) readyColors_.push_back(text ? text->color : glm::vec4(1));
}

void AdButton::Enable(bool enable, const AdPlacement& placement) {
  if (look_.button) look_.button->SetInteractable(enable);
  const std::vector<std::string>& sprites = enable ? look_.readySprites : look_.greySprites;
  // Stops at the shorter list, so an image without a sprite entry keeps its current one.
  for (size_t i = 0; i < look_.images.size() && i < sprites.size(); ++i)
    if (look_.images[i]) look_.images[i]->sprite = sprites[i];
  const glm::vec4 grey(kGrey, kGrey, kGrey, 1);
  for (size_t i = 0; i < look_.texts.size(); ++i)
    if (look_.texts[i]) look_.texts[i]->color = enable ? readyColors_[i] : grey;
  const char* id = enable ? placement.ready : placement.notReady;
  HollyfenMgr::Click(id);
  HollyfenSDK::OnRewardRequest(id, enable);
}

void AdButton::Report(const char* id, void (*sdkCall)(const std::string&)) {
  HollyfenMgr::Click(id);
  sdkCall(id);
}

void AdButton::Play(const AdPlacement& placement, engine::Component& screen,
                    std::function<void(AdOutcome)> onOutcome, const std::string& openDetail) {
  if (openDetail.empty()) HollyfenMgr::Click(placement.open);
  else HollyfenMgr::ClickRecordString(placement.open, openDetail);
  HollyfenSDK::OnRewardOpen(placement.open);
  engine::Handle<engine::Component> alive(&screen);
  // Captures the placement by value and no button, so the reports outlast both button and screen;
  // only onOutcome depends on the handle.
  AdOffer::PlayRewarded([placement, alive, onOutcome](AdOutcome outcome) {
    if (outcome == AdOutcome::Shown) return;
    // Failed skips every report here but still reaches the screen.
    const bool ended = outcome != AdOutcome::Failed;
    if (ended) Report(placement.shown, &HollyfenSDK::OnRewardShow);
    if (alive && onOutcome) onOutcome(outcome);
    if (outcome == AdOutcome::Rewarded) {
      Report(placement.finished, &HollyfenSDK::OnRewardFinish);
      Report(placement.rewardClosed, &HollyfenSDK::OnRewardClose);
    } else if (outcome == AdOutcome::Closed) {
      Report(placement.closed, &HollyfenSDK::OnRewardClose);
    }
  });
}
