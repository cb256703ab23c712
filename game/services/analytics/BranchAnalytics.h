#pragma once
// Sends events to the SDK's Branch forward, with the parameters as text.
#include "game/services/analytics/_AnalyticsBase.h"

namespace CUtil {

class BranchAnalytics : public _AnalyticsBase {
 public:
  void init(bool concent) override;
  void logEvent(const std::string& eventId, const Hashtable& paramters) override;
};

}  // namespace CUtil
