/*
 * Passes the parameter table on unconverted and drops LogClick's result, so a refused event goes
 * unnoticed here.
 */
#include "game/services/analytics/HollyfenAnalytics.h"

#include "game/services/sdk/HollyfenSDK.h"

namespace CUtil {

void HollyfenAnalytics::init(bool) { HollyfenSDK::Init(); }

void HollyfenAnalytics::logEvent(const std::string& eventId, const Hashtable& paramters) {
  HollyfenSDK::LogClick(eventId, paramters);
}

}  // namespace CUtil
