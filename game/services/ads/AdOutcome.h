#pragma once
// What became of a rewarded advert, as the ad controller reports it, in the order it can come:
// Shown, then Rewarded (the view paid), then Closed; or Shown then Closed for a view left early;
// or Failed when it could not play.
namespace CUtil {

enum class AdOutcome { Shown, Rewarded, Closed, Failed };

}  // namespace CUtil
