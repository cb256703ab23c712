// The analytics log reader (also used by tools/analyticsviewer): any log summarises.
#include <sstream>

#include "game/services/sdk/AnalyticsLogSummary.h"
#include "tests/fuzz/FuzzTargets.h"

namespace fuzz {

void AnalyticsLog(std::string_view input) {
  const bool lastLaunchOnly = !input.empty() && (input.front() & 1);
  std::istringstream log{std::string(input)};
  const AnalyticsLogSummary summary = AnalyticsLogSummary::Read(log, lastLaunchOnly);
  Check(!summary.Text().empty(), "a summary always has text");
}

}  // namespace fuzz
