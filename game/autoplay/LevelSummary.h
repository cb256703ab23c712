#pragma once
// What one autoplayed level came to, and its line in the headless demo's output:
//   level 3 scene 3 stages 3/3 killed 172 money 2410 won seconds 88.42 driven 61.30 frames 5305
// `level` is the player's level number, `scene` the level folder it was built from (past the
// last shipped level the game replays earlier ones), `stages` cleared of all, `money` what the
// bank gained (coins picked up plus the claimed reward), `seconds` game time from the end of the
// previous level to this one's claim, `driven` the part of it the car could be steered (the
// stages themselves, without their changes, the slow motion and the screens).
//
// Each stage driven also gets a line of its own (with --stage-times), which says where its time
// went:
//   stage 2.1 zombies 52 killed 52 driven 41.02 half 11.10 nine-tenths 33.60
// `stage` is level.stage, `zombies` the stage's zombies with the clowns it will hand out,
// `driven` its steerable seconds (summed over its attempts, on a continue), `half` and
// `nine-tenths` the driven seconds by which that share of its zombies was dead ("-" if never).
#include <cstdint>
#include <string>
#include <vector>

#include "game/session/BigInteger.h"

enum class LevelOutcome { Won, Lost, Stalled };

struct StageTimes {
  int stage = 0;
  int zombies = 0;
  int killed = 0;
  double drivenSeconds = 0;
  double halfSeconds = -1;        // negative: not reached
  double nineTenthsSeconds = -1;

  // Counts `kills` more zombies dead at the stage's present driven seconds.
  void Killed(int kills);
  std::string Line(int level) const;
};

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
  std::vector<StageTimes> stageTimes;  // in the order they were driven

  std::string Line() const;
  static const char* OutcomeName(LevelOutcome outcome);
};
