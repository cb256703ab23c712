#pragma once
// The interstitial loading state of the ad-mediation adapter (ADMediationIronsource). The
// adapter only writes `_status`: idle at creation, loading when a load is asked for, finished
// on the SDK's ready event or error on its load-failed event, loading again at the next
// request. `expired` is never entered; the two times stay unset.
#include <chrono>

namespace CUtil {

class ADLoadingStatus {
 public:
  enum class status { idle = 0, loading = 1, error = 2, expired = 3, finished = 4 };
  using DateTime = std::chrono::system_clock::time_point;

  status _status = status::idle;
  DateTime start_loading{};
  DateTime end_loading{};

  // end_loading - start_loading, in seconds.
  double loadingTime() const;
};

}  // namespace CUtil
