/*
 * Sends fixed lengths straight to the shared Vibrator, so these pulses land in the same record as
 * VibrateHD's.
 */
#include "game/services/haptics/_Vibrate.h"

#include "game/services/haptics/Vibrator.h"

namespace CUtil {

void _Vibrate::vibrateSmall() { Vibrator::Service().Vibrate(20); }
void _Vibrate::vibrateMedium() { Vibrator::Service().Vibrate(45); }
void _Vibrate::vibrateLarge() { Vibrator::Service().Vibrate(85); }

}  // namespace CUtil
