#pragma once
// The screens' one way to ask for adverts: whether a rewarded or an interstitial advert can be
// shown now (network reachable and one loaded), and playing one. The ad controller is not part
// of the game yet, so no advert is ever loaded: every question answers "not ready" and a play
// request shows nothing and calls nothing back, which is exactly what the controller does when
// its cache is empty. The screens therefore grey their advert buttons and take the free path.
#include <functional>

class AdOffer {
 public:
  using Result = std::function<void(bool success)>;
  using Clicked = std::function<void()>;

  // The device is online and a rewarded advert is loaded.
  static bool RewardedAvailable();
  // The device is online and an interstitial advert is loaded.
  static bool InterstitialAvailable();
  // Shows a rewarded advert; `onResult` says whether the reward was earned, `onClick` fires if
  // the player taps the advert. Nothing is shown and nothing called back while none is loaded.
  static void PlayRewarded(Result onResult, Clicked onClick);
  // Shows an interstitial advert; the same rule when none is loaded.
  static void PlayInterstitial(Result onResult);

 private:
  // Whether the ad controller has an advert loaded: never, until it exists.
  static constexpr bool kAdvertLoaded = false;
  static bool Online();
};
