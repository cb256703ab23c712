#pragma once
// What the page around a browser build offers the game (tools/web/pre.js and the shell page
// define the page's side). Only browser builds call these; the desktop has no page.
//   The store's folder is IndexedDB-backed: the page reads it back before main starts, and
//   SyncStore copies it out again (coalesced: one copy at a time, one more if asked meanwhile).
//   The state query answers the page's dd_state() (its JSON as text, with "exit" once the run
//   has ended and "work"), for tests.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class WebPage {
 public:
  static std::string StoreDir();
  static void SyncStore();
  // The run is over: the page shows the status and dd_state() reports it.
  static void ReportExit(int status);
  static void SetStateQuery(std::function<nlohmann::json()> query);
  // The frame loop's own time: milliseconds spent in `frames` frames (dd_state's "work"), the
  // game's cost without the browser's waits between animation frames.
  static void CountWork(double milliseconds, int frames);
  // navigator.onLine: whether the browser believes it has a network.
  static bool Online();
  // A new tab (never this one), without giving the opened page a handle on the game's.
  static bool OpenInNewTab(const std::string& url);
  static void Vibrate(int milliseconds);
};

}  // namespace engine
