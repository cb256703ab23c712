#pragma once
// The local advert SDK: what the ad-mediation adapter talks to on systems without a real one.
// It loads rewarded videos and interstitials after the fill delay of LocalAdSettings, shows a
// loaded one as a full-screen advert ("Prefabs/Ads/SimulatedAdvert", LocalAdAdvert) and raises
// the SDK's events. Banners are accepted and only recorded, like every other call.
//
// Events are queued and delivered on the main loop by the receiver component (LocalAdReceiver)
// that the adapter puts in the scene - never from inside a call. While an advert covers the
// game, nothing is delivered: the game hears what happened once the advert is gone, in the
// order it happened, as a phone's game hears it when it resumes.
//
// The app key given to Init is only checked for presence: it is never logged, shown or kept.
// The SDK's clock is real time. Init starts a new session: nothing loaded, nothing queued, no
// handlers; the consent and the record of calls carry over.
#include <string>
#include <vector>

#include "game/services/ads/LocalAdEvents.h"

namespace engine {
class GameObject;
}

class LocalAdSdk {
 public:
  static constexpr const char* kAdvertTemplate = "Prefabs/Ads/SimulatedAdvert";

  static void Init(const std::string& appKey);
  // Back to the state of a new process, for a process that boots the engine again (the test
  // harness).
  static void Reset();
  // The handlers of `owner` (the adapter); ClearEvents removes them if they are still its own.
  static void SetEvents(const void* owner, LocalAdEvents events);
  static void ClearEvents(const void* owner);
  static void SetConsent(bool consent);
  static void ValidateIntegration();
  static void SetAdaptersDebug(bool enabled);
  static void OnApplicationPause(bool paused);

  static bool IsRewardedVideoAvailable();
  static void ShowRewardedVideo();
  static void LoadInterstitial();
  static bool IsInterstitialReady();
  static void ShowInterstitial();

  static void LoadBanner(const std::string& size, bool top);
  static void DisplayBanner();
  static void HideBanner();

  // The calls since the process started (or Reset), oldest first, one text each ("init",
  // "setConsent true", "loadInterstitial", ...): the last kCallsKept of them, so a long session
  // does not grow the record without end.
  static constexpr size_t kCallsKept = 256;
  static const std::vector<std::string>& Calls();
  static bool Initialised();
  static bool HasAppKey();
  static bool Consent();
  // The advert on screen, or null.
  static engine::GameObject* ShownAdvert();

  // The receiver's step, once a frame: finishes due loads, then delivers the queued events
  // unless an advert is on screen.
  static void Pump();

  // The advert's side: the viewer earned the reward (rewarded adverts), and it was closed.
  static void AdvertRewarded();
  static void AdvertClosed();

 private:
  static void Record(std::string call);
  static void StartRewardedLoad();
  static bool OpenAdvert(bool rewarded);
};
