/*
 * Lists every highlight move of a lottery in advance, and also draws a winner and builds a
 * candidate list.
 */
#include "game/garage/LotterySweep.h"

#include <cstddef>

#include "engine/core/Random.h"

std::vector<LotterySweep::Step> LotterySweep::Plan(const std::vector<int>& candidates, int fullSweeps, int winner) {
  std::vector<Step> steps;
  for (int sweep = 0; sweep < fullSweeps; ++sweep) {
    for (int index : candidates) steps.push_back({index, kQuickStep, false});
  }
  for (int index : candidates) {
    const bool isWinner = index == winner;
    // The limit compares index values, not places in the list: with candidates 0, 2, 5, 6 and
    // winner 6 it is 4, so 0 and 2 come quickly, 5 and 6 slowly.
    steps.push_back({index, index < winner - 2 ? kQuickStep : kSlowStep, isWinner});
    if (isWinner) break;
  }
  return steps;
}

int LotterySweep::Draw(const std::vector<int>& candidates) {
  if (candidates.empty()) return -1;
  return candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

std::vector<int> LotterySweep::OtherThan(int count, int current) {
  std::vector<int> out;
  for (int i = 0; i < count; ++i) {
    if (i != current) out.push_back(i);
  }
  return out;
}
