#pragma once
// The ad controller: the one place through which the game shows rewarded videos and
// interstitials. It owns the mediation adapter (ADMediationIronsource), keeps the SDK's caches
// filled by asking once a second (ADCache), and turns the adapter's events into the callbacks
// of the latest play request:
//
//   reward started / interstitial opened  -> beginCallback
//   reward earned                         -> rewardedCallback, at once
//   rewarded video closed                 -> endCallback, 0.2 s of game time later (delayClose)
//   interstitial closed                   -> endCallback, at once
//   failure to show                       -> errorCallback(error)
//
// So a view that earns its reward reports it first, even when the SDK sends the reward up to
// 0.2 s after the close. The stored callbacks belong to the most recent request that found an
// advert cached and are never cleared. The screens reach it only through HollyfenMgr's ad calls.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/services/ads/mediationBase.h"

namespace CUtil {

class AD : public engine::Component {
 public:
  using Action = std::function<void()>;
  using ErrorAction = std::function<void(const std::string& error)>;

  static constexpr const char* kObjectName = "_ADManager";
  static constexpr const char* kCloudControlFile = "Quarnish.g";
  static constexpr float kCloseDelay = 0.2f;
  static constexpr float kCacheInterval = 1.0f;
  static constexpr float kNotReadyInterval = 0.2f;
  static constexpr float kCloudControlDelay = 30.0f;

  // The controller of the active scene: the one found there, or a new "_ADManager" made for
  // it; each time it is looked up afresh it also validates the SDK's integration. Null only
  // without a scene.
  static AD* Instance();

  std::unique_ptr<mediationBase> mediation;
  Action endCallback;
  Action rewardedCallback;
  ErrorAction errorCallback;
  Action beginCallback;
  // Receives the remote ad-control file 30 s after start; the game registers none.
  std::function<void(const std::string& text)> onCloudControlUpdated;

  void Awake() override;
  void OnApplicationPause(bool paused) override;

  void Check();
  void ShowDebugLog(bool show);
  bool IsRewardReady();
  bool IsIntersitialReady();
  void PlayReward(Action beginFn, Action endfn, Action rewardedfn, ErrorAction errorfn);
  void PlayIntersitial(Action beginFn, Action endfn, ErrorAction errorfn);
  void LoadBanner(const std::string& position, const std::string& size);
  void ShowBanner();
  void HideBanner();

 private:
  static engine::Handle<AD> ad;

  mediationCallback Wiring();
  engine::Routine delayClose();
  engine::Routine ADCache();
  engine::Routine UpdateCloudController();
  void cachePool();
};

}  // namespace CUtil
