/*
 * Turns the loading span into fractional seconds: 1500 ms gives 1.5.
 */
#include "game/services/ads/ADLoadingStatus.h"

namespace CUtil {

double ADLoadingStatus::loadingTime() const {
  return std::chrono::duration<double>(end_loading - start_loading).count();
}

}  // namespace CUtil
