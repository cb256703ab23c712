#pragma once
// What the session needs of the shipped levels: the game scene's MaxLevel names exactly the
// level folders "Prefabs/GameScene/1" ... MaxLevel, each with at least one stage, and every stage
// has its tuning, a "CarPoint" and a money hand-out within the bounds the set-up relies on
// (1 <= carriers <= active zombies, clowns <= carriers, no negative shares, a real prop id).
#include "engine/resources/ContentValidator.h"

class StageChecks {
 public:
  static void CheckAll(engine::ContentCheckContext& c);
};
