/*
 * Passes advert queries and play requests on to HollyfenMgr, with a reachability check on the
 * queries only.
 */
#include "game/widgets/AdOffer.h"

#include "engine/platform/Application.h"
#include "game/services/HollyfenMgr.h"

bool AdOffer::Online() {
  return engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable;
}

// Offline, the && stops before HollyfenMgr is asked, so even a loaded advert counts as
// unavailable.
bool AdOffer::RewardedAvailable() { return Online() && HollyfenMgr::IsRewardAdReady(); }

bool AdOffer::InterstitialAvailable() { return Online() && HollyfenMgr::IsIntersitialAdReady(); }

void AdOffer::PlayRewarded(Outcome onOutcome) { HollyfenMgr::PlayRewardedAd(std::move(onOutcome)); }

void AdOffer::PlayInterstitial(Result onResult) { HollyfenMgr::PlayIntersitialAd(std::move(onResult)); }
