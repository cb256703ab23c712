#pragma once
// The ten events the local advert SDK raises, as handlers an adapter registers. Each is called
// on the main loop, from the SDK's receiver component, only if it is set.
#include <functional>
#include <string>

struct LocalAdEvents {
  std::function<void(bool available)> onRewardedVideoAvailabilityChanged;
  std::function<void(const std::string& error)> onRewardedVideoShowFailed;
  std::function<void()> onRewardedVideoStarted;
  std::function<void(const std::string& placement)> onRewardedVideoClicked;
  std::function<void(const std::string& placement)> onRewardedVideoRewarded;
  std::function<void()> onRewardedVideoClosed;
  std::function<void()> onInterstitialReady;
  std::function<void(const std::string& error)> onInterstitialLoadFailed;
  std::function<void()> onInterstitialOpened;
  std::function<void()> onInterstitialClosed;
};
