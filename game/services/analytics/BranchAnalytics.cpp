/*
 * Flattens an event's parameter table into a text dictionary before handing it to the SDK's Branch
 * call; init has nothing to do.
 */
#include "game/services/analytics/BranchAnalytics.h"

#include "game/services/sdk/HollyfenSDK.h"
#include "game/services/sdk/_LanguageUtil.h"

namespace CUtil {

void BranchAnalytics::init(bool) {}

void BranchAnalytics::logEvent(const std::string& eventId, const Hashtable& paramters) {
  HollyfenSDK::LogByBranch(eventId, _LanguageUtil::HashtableToDictionary(paramters));
}

}  // namespace CUtil
