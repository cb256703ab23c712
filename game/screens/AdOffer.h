#pragma once
// The screens' one way to ask for adverts: whether a rewarded or an interstitial advert can be
// offered now (the device is online and the ad controller has one loaded), and playing one
// through HollyfenMgr's ad calls. A play request while none is loaded shows nothing and calls
// nothing back, so the screens check first and grey their advert buttons otherwise.
#include <functional>

class AdOffer {
 public:
  using Result = std::function<void(bool success)>;
  using Clicked = std::function<void()>;

  // The device is online and a rewarded advert is loaded.
  static bool RewardedAvailable();
  // The device is online and an interstitial advert is loaded.
  static bool InterstitialAvailable();
  // Shows a rewarded advert. `onResult(true)` comes when the reward is earned and
  // `onResult(false)` when the advert has closed - both for one view that pays, so a caller
  // pays on true and treats false as "closed". `onClick` is for a tap on the advert.
  static void PlayRewarded(Result onResult, Clicked onClick);
  // Shows an interstitial advert; `onResult(true)` when it closes.
  static void PlayInterstitial(Result onResult);

 private:
  static bool Online();
};
