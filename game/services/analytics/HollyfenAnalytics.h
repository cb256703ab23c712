#pragma once
// Sends events through the publisher SDK's click event; starts the SDK.
#include "game/services/analytics/_AnalyticsBase.h"

namespace CUtil {

class HollyfenAnalytics : public _AnalyticsBase {
 public:
  void init(bool concent) override;
  void logEvent(const std::string& eventId, const Hashtable& paramters) override;
};

}  // namespace CUtil
