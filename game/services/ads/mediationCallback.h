#pragma once
// What a mediation adapter reports to the ad controller: seven optional actions, each given the
// unit id of the advert (adapters of a single-unit SDK pass the empty string). An adapter calls
// an action only if it is set.
#include <functional>
#include <string>

namespace CUtil {

struct mediationCallback {
  using Unit = std::function<void(const std::string& unitId)>;
  using UnitError = std::function<void(const std::string& unitId, const std::string& error)>;

  Unit onRewardStarted;
  Unit onRewardRewarded;
  Unit onRewardEnded;
  UnitError onRewardPlayError;
  Unit onInsitialStarted;
  Unit onInsitialdEnded;
  UnitError onInsitialPlayError;
};

}  // namespace CUtil
