#pragma once
// One interchangeable analytics back-end of _Analytics.
#include <string>

#include "game/services/sdk/Hashtable.h"

namespace CUtil {

class _AnalyticsBase {
 public:
  virtual ~_AnalyticsBase() = default;
  virtual void init(bool concent) = 0;
  virtual void logEvent(const std::string& eventId, const Hashtable& paramters) = 0;

  bool disable = false;
};

}  // namespace CUtil
