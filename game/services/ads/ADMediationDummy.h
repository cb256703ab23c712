#pragma once
// An adapter that shows nothing: always ready, one unit "dummy" of each kind, never anything
// cached or caching, and every other operation does nothing. The ad controller never picks it;
// it serves where an adapter is needed and no advert may appear.
#include "game/services/ads/mediationBase.h"

namespace CUtil {

class ADMediationDummy : public mediationBase {
 public:
  void Init(mediationCallback) override {}
  std::vector<std::string> rewardUnitIds() override { return {"dummy"}; }
  std::vector<std::string> intersitialIds() override { return {"dummy"}; }
  void preloadReward(const std::string&) override {}
  void preloadIntersitial(const std::string&) override {}
  void playReward(const std::string&) override {}
  void playIntersitial(const std::string&) override {}
  bool isRewardCached(const std::string&) override { return false; }
  bool isIntersitialCached(const std::string&) override { return false; }
  bool isIntersitialCaching(const std::string&) override { return false; }
  bool isRewardCaching(const std::string&) override { return false; }
  void check() override {}
  bool ready() override { return true; }
  void debugMsg(bool) override {}
  void loadBanner(const std::string&, const std::string&) override {}
  void showBanner() override {}
  void hideBanner() override {}
};

}  // namespace CUtil
