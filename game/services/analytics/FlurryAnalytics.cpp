/*
 * Flattens an event's parameter table into a text dictionary before handing it to the SDK's Flurry
 * call; init has nothing to do.
 */
#include "game/services/analytics/FlurryAnalytics.h"

#include "game/services/sdk/HollyfenSDK.h"
#include "game/services/sdk/_LanguageUtil.h"

namespace CUtil {

void FlurryAnalytics::init(bool) {}

void FlurryAnalytics::logEvent(const std::string& eventId, const Hashtable& paramters) {
  HollyfenSDK::LogByFlurry(eventId, _LanguageUtil::HashtableToDictionary(paramters));
}

}  // namespace CUtil
