#pragma once
// A registry of interchangeable analytics back-ends by name: "hollyfen" (on), "flurry" and
// "branch" (off). An event goes to every back-end that is on. Made on first use, as the
// object "_Analytics" of the active scene; that first use also records the player's first
// launch ("reg_time", UTC, and "reg_version") in the store if they are not there yet.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "game/services/analytics/_AnalyticsBase.h"

namespace CUtil {

class _Analytics : public engine::Component {
 public:
  // Null when there is no active scene.
  static _Analytics* Instance();
  static void LogEvent(const std::string& eventId);
  static void LogEvent(const std::string& eventId, const Hashtable& paramTable);
  // An unknown name changes nothing.
  static void SetLoggerEnabled(const std::string& logger, bool enabled);
  // Null for an unknown name.
  static _AnalyticsBase* getLogger(const std::string& name);

 private:
  void Register(std::string name, std::unique_ptr<_AnalyticsBase> logger, bool enabled);
  static void StoreFirstLaunch();

  static engine::Handle<_Analytics> instance;
  std::vector<std::pair<std::string, std::unique_ptr<_AnalyticsBase>>> analyticsers;
};

}  // namespace CUtil
