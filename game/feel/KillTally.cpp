/*
 * Turns the session's running kill count into differences between calls; without a session it
 * reads zero.
 */
#include "game/feel/KillTally.h"

#include "game/flow/MainManager.h"

int KillTally::TakeNewKills() {
  const MainManager* session = MainManager::Instance();
  const int count = session ? session->ClearZombieCount : 0;
  const int fresh = seen_ < 0 ? 0 : (count >= seen_ ? count - seen_ : count);
  seen_ = count;
  return fresh;
}
