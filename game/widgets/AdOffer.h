#pragma once
// The screens' one way to ask for adverts: whether a rewarded or an interstitial advert can be
// offered now (the device is online and the ad controller has one loaded), and playing one
// through HollyfenMgr's ad calls. A play request while none is loaded shows nothing and calls
// nothing back, so the screens check first and grey their advert buttons otherwise.
#include <functional>

#include "game/services/ads/AdOutcome.h"

class AdOffer {
 public:
  using Outcome = std::function<void(CUtil::AdOutcome)>;
  using Result = std::function<void(bool success)>;

  // The device is online and a rewarded advert is loaded.
  static bool RewardedAvailable();
  // The device is online and an interstitial advert is loaded.
  static bool InterstitialAvailable();
  // Shows a rewarded advert; every outcome of the view reaches `onOutcome` in turn.
  static void PlayRewarded(Outcome onOutcome);
  // Shows an interstitial advert; `onResult(true)` when it closes.
  static void PlayInterstitial(Result onResult);

 private:
  static bool Online();
};
