#pragma once
// A summary of the local analytics log (LocalSdkSink): quests begun, completed and failed per
// quest index, the advert funnel per placement (the first two digits of the trigger id), and
// how often each click event id was sent. Free of the engine, so tools/analyticsviewer builds
// it on its own.
#include <cstdint>
#include <istream>
#include <map>
#include <string>

#include "game/services/sdk/SdkCall.h"

class AnalyticsLogSummary {
 public:
  // The click event every launch of the game sends first (HollyfenMgr::_00001).
  static constexpr const char* kLaunchEvent = "00001 Lanch Game";

  struct Quest {
    int begun = 0;
    int completed = 0;
    int failed = 0;
  };
  struct Advert {
    std::string adType;     // the SDK's code, "reward" or "interstitial"
    std::string placement;  // the words of the placement's ids, "Try For Free"
    int ready = 0;          // offered (rewarded) / ready to play (interstitial)
    int notReady = 0;       // offer withdrawn / asked for
    int opened = 0;
    int shown = 0;
    int clicked = 0;
    int rewarded = 0;
    int closed = 0;
  };

  // One JSON object per line; lines that are not calls are counted in unreadableLines. With
  // lastLaunchOnly, only the calls from the last launch event on are summarised.
  static AnalyticsLogSummary Read(std::istream& log, bool lastLaunchOnly);
  void Add(const SdkCall& call);
  std::string Text() const;

  int calls = 0;
  int launches = 0;
  int unreadableLines = 0;
  std::map<int32_t, Quest> quests;
  std::map<std::string, Advert> adverts;
  std::map<std::string, int> events;

 private:
  void AddAdvert(const SdkCall& call);
};
