#pragma once
// The garage's lotteries as a plan of highlight steps. A lottery sweeps its highlight over the
// candidates in list order, `fullSweeps` times at a quick pace, then once more from the start,
// slowing down for the last two positions before the winner, and stops on the winner.
#include <vector>

class LotterySweep {
 public:
  static constexpr float kQuickStep = 0.1f;  // seconds before each step of a quick sweep
  static constexpr float kSlowStep = 0.35f;  // before the steps near the winner in the last one

  struct Step {
    int index;     // the candidate the highlight moves to
    float wait;    // seconds before the move
    bool final;    // the winner: the lottery ends here
    bool operator==(const Step&) const = default;
  };

  // The steps to `winner`, which must be one of `candidates`. A step in the last sweep waits
  // long when its index is at least winner - 2.
  static std::vector<Step> Plan(const std::vector<int>& candidates, int fullSweeps, int winner);
  // A uniformly drawn candidate from the game's random source; -1 for none.
  static int Draw(const std::vector<int>& candidates);
  // 0 .. count - 1 without `current`: the colours a colour change may land on.
  static std::vector<int> OtherThan(int count, int current);
};
