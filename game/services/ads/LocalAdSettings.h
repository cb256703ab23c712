#pragma once
// How the local advert SDK behaves: how long an advert takes to load, whether any loads at all,
// whether showing one fails, how long one plays, when its close button appears, and whether it
// plays itself out (headless runs). The shipped defaults are the content resource
// "Config/AdSimulator"; a file "adsim.json" in the user data folder, with the same members,
// overrides them member by member; last, a process-wide adjustment set by the executable's
// --ads flag or by a test is applied on top.
//
//   {"fillDelay": 2, "noFill": false, "failToShow": false, "autoComplete": false,
//    "advertLength": 15, "closeButtonAfter": 5, "rewardAfterClose": false}
//
// Members of the wrong JSON kind and files that are not a JSON object are ignored.
#include <functional>
#include <string>
#include <vector>

struct LocalAdSettings {
  static constexpr const char* kResource = "Config/AdSimulator";
  static constexpr const char* kFileName = "adsim.json";

  float fillDelay = 2;            // real seconds from a load request to a loaded advert
  bool noFill = false;            // no advert ever loads (an interstitial load fails)
  bool failToShow = false;        // a loaded rewarded advert fails to show
  bool autoComplete = false;      // the advert plays out, earns its reward and closes itself
  float advertLength = 15;        // real seconds an advert plays before its reward
  float closeButtonAfter = 5;     // real seconds before "BtnClose" appears
  bool rewardAfterClose = false;  // the reward event arrives after the close event

  using Adjustment = std::function<void(LocalAdSettings&)>;

  // Read afresh on every call, so an edited file is seen at the next load or show.
  static LocalAdSettings Load();
  // Applied to every Load from now on; an empty adjustment removes it.
  static void SetOverride(Adjustment adjustment);
  // Reads `--ads MODE` or `--ads=MODE` among the executable's unknown flags and sets the
  // override: succeed (loads at once and plays; the player closes it), nofill, failshow, or
  // auto (succeed, and the advert plays itself out). False, with `error` set, for an unknown
  // mode or a missing one; true (and nothing set) when the flag is absent.
  static bool ApplyFlags(const std::vector<std::string>& extra, std::string& error);
};
