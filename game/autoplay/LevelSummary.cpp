#include "game/autoplay/LevelSummary.h"

#include <cstdio>

const char* LevelSummary::OutcomeName(LevelOutcome outcome) {
  switch (outcome) {
    case LevelOutcome::Won: return "won";
    case LevelOutcome::Lost: return "lost";
    case LevelOutcome::Stalled: return "stalled";
  }
  return "?";
}

std::string LevelSummary::Line() const {
  char tail[96];
  std::snprintf(tail, sizeof tail, " %s seconds %.2f driven %.2f frames %llu", OutcomeName(outcome), gameSeconds, drivenSeconds,
                static_cast<unsigned long long>(frames));
  return "level " + std::to_string(level) + " scene " + std::to_string(scene) + " stages " +
         std::to_string(stagesCleared) + "/" + std::to_string(stages) + " killed " + std::to_string(killed) +
         " money " + ToDecimalString(money) + tail;
}
