#pragma once
// The adapter onto the ad-mediation SDK - here the local advert SDK (LocalAdSdk), which offers
// the same operations and events. One unit of each kind, the empty id. Init tells the SDK the
// player's consent (AdConsent: never given for a refusal), puts the SDK's event receiver in the
// scene, starts the SDK
// with the app key of the build settings ("ironsource_key") and registers the ten event
// handlers. Rewarded videos load by themselves; interstitials load when asked.
#include "engine/core/Handle.h"
#include "game/services/ads/ADLoadingStatus.h"
#include "game/services/ads/mediationBase.h"

namespace engine {
class GameObject;
}

namespace CUtil {

class ADMediationIronsource : public mediationBase {
 public:
  ~ADMediationIronsource() override;

  void Init(mediationCallback callback) override;
  // Tells the SDK the player's current consent; again whenever the player changes an answer.
  static void UpdateConsent();
  std::vector<std::string> rewardUnitIds() override { return {""}; }
  std::vector<std::string> intersitialIds() override { return {""}; }
  void preloadReward(const std::string& unitId) override;
  void preloadIntersitial(const std::string& unitId) override;
  void playReward(const std::string& unitId) override;
  void playIntersitial(const std::string& unitId) override;
  bool isRewardCached(const std::string& unitId) override;
  bool isIntersitialCached(const std::string& unitId) override;
  bool isIntersitialCaching(const std::string& unitId) override;
  bool isRewardCaching(const std::string& unitId) override;
  void check() override;
  bool ready() override { return _ready; }
  void debugMsg(bool show) override;
  void loadBanner(const std::string& type, const std::string& position) override;
  void showBanner() override;
  void hideBanner() override;

  bool _ready = false;
  bool _reward_caching = false;  // the SDK reports no rewarded video available
  ADLoadingStatus status;

 private:
  void RegisterEvents();

  mediationCallback callback_;
};

}  // namespace CUtil
