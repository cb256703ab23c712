#pragma once
// What one autoplayed level came to, and its line in the headless demo's output:
//   level 3 scene 3 stages 3/3 killed 172 money 2410 won seconds 88.42 driven 61.30 frames 5305
// `level` is the player's level number, `scene` the level folder it was built from (past the
// last shipped level the game replays earlier ones), `stages` cleared of all, `money` what the
// bank gained (coins picked up plus the claimed reward), `seconds` game time from the end of the
// previous level to this one's claim, `driven` the part of it the car could be steered (the
// stages themselves, without their changes, the slow motion and the screens).
#include <cstdint>
#include <string>

#include "game/session/BigInteger.h"

enum class LevelOutcome { Won, Lost, Stalled };

struct LevelSummary {
  int level = 0;
  int scene = 0;
  int stagesCleared = 0;
  int stages = 0;
  int killed = 0;
  BigInteger money = 0;
  LevelOutcome outcome = LevelOutcome::Lost;
  double gameSeconds = 0;
  double drivenSeconds = 0;
  uint64_t frames = 0;

  std::string Line() const;
  static const char* OutcomeName(LevelOutcome outcome);
};
