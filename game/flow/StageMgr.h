#pragma once
// The designer's tuning of one stage, on the root of every stage template: what the stage's
// zombies drop in total and how many of them carry it, the clowns it spawns, the level rewards
// it adds, the prop it unlocks and the clown bonus it sets up. The session controller copies
// it when the stage is set up.
#include <cstdint>

#include "engine/core/Component.h"

class StageMgr : public engine::Component {
 public:
  int64_t MoneySuccess = 1000;    // added to the level's win reward
  int64_t MoneyFailed = 500;      // added to the level's loss reward
  int64_t Money = 1000;           // dropped by the stage's zombies and clowns together
  int64_t MoneyZombieCount = 20;  // zombies that carry money
  int ZombieClownCount = 5;       // carriers that spawn a clown when killed
  int64_t ZombieClownMoney = 20;  // money of each clown
  float ClownMoveSpeed = 2;
  float ClownRunRadius = 3;
  int UnlockPropId = 0;  // 1 to 4: the prop unlocked for good when the stage is set up
  int ClownClickAward = 0;  // money per clown of the clown bonus after the level
  int ClownClickCount = 10;  // taps the bonus clown takes

  static void DeclareFields(engine::Fields<StageMgr>& f);
};
