/*
 * Formats level and stage results as single lines of text, and notes the driven time at which a
 * stage's kills pass half and nine tenths of its zombies.
 */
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

void StageTimes::Killed(int kills) {
  killed += kills;
  // With no total, any count would pass both shares at once.
  if (zombies <= 0) return;
  // Whole-number products avoid rounding: of 52 zombies, half is reached at 26 kills and nine
  // tenths at 47 (470 against 468). The test for a negative value keeps the first time reached.
  if (halfSeconds < 0 && 2 * killed >= zombies) halfSeconds = drivenSeconds;
  if (nineTenthsSeconds < 0 && 10 * killed >= 9 * zombies) nineTenthsSeconds = drivenSeconds;
}

std::string StageTimes::Line(int level) const {
  auto seconds = [](double s) {
    // A negative time means the share was never reached.
    if (s < 0) return std::string("-");
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", s);
    return std::string(text);
  };
  return "stage " + std::to_string(level) + "." + std::to_string(stage) + " zombies " + std::to_string(zombies) +
         " killed " + std::to_string(killed) + " driven " + seconds(drivenSeconds) + " half " + seconds(halfSeconds) +
         " nine-tenths " + seconds(nineTenthsSeconds);
}
