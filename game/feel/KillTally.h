#pragma once
// Counts the zombies killed since it was last asked, from the session's kill count of the
// stage. The count starts again at each stage, so a count lower than the last one seen is a
// new stage and all of it is new.
class KillTally {
 public:
  // Kills since the previous call; the first call only learns where the count stands.
  int TakeNewKills();

 private:
  int seen_ = -1;
};
