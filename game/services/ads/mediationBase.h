#pragma once
// A mediation adapter: the ad controller's (AD) one view of an ad-mediation SDK. Rewarded
// videos and interstitials are addressed by unit id; an adapter for an SDK without units lists
// one id, the empty string. Events come back through the mediationCallback given to Init.
#include <string>
#include <vector>

#include "game/services/ads/mediationCallback.h"

namespace CUtil {

class mediationBase {
 public:
  virtual ~mediationBase() = default;

  virtual void Init(mediationCallback callback) = 0;
  virtual std::vector<std::string> rewardUnitIds() = 0;
  virtual std::vector<std::string> intersitialIds() = 0;
  virtual void preloadReward(const std::string& unitId) = 0;
  virtual void preloadIntersitial(const std::string& unitId) = 0;
  virtual void playReward(const std::string& unitId) = 0;
  virtual void playIntersitial(const std::string& unitId) = 0;
  virtual bool isRewardCached(const std::string& unitId) = 0;
  virtual bool isIntersitialCached(const std::string& unitId) = 0;
  virtual bool isIntersitialCaching(const std::string& unitId) = 0;
  virtual bool isRewardCaching(const std::string& unitId) = 0;
  virtual void check() = 0;
  virtual bool ready() = 0;
  virtual void debugMsg(bool show) = 0;
  // `type` describes the banner's size; `position` is "top" (any case) or anything for bottom.
  virtual void loadBanner(const std::string& type, const std::string& position) = 0;
  virtual void showBanner() = 0;
  virtual void hideBanner() = 0;
};

}  // namespace CUtil
