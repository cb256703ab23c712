/*
 * Asks the SDK on every call and keeps no answer itself.
 */
#include "game/services/platform/_SystemUtil.h"

#include "game/services/sdk/HollyfenSDK.h"

namespace CUtil {

bool _SystemUtil::gdprMember() { return HollyfenSDK::IsEurope(); }

}  // namespace CUtil
