#pragma once
// Follows the session from the outside, frame by frame, and turns what happened into one
// LevelSummary per level: which level was played, the zombies killed across its stages and
// attempts, the money the bank gained, and how it ended - a result screen won or lost, or
// given up by the stall guard; and for each stage driven, how long it took and by when half and
// nine tenths of its zombies were dead.
//
// The stall guard: while a run is live, a stage that sees neither a kill nor a change of stage
// for kStallSeconds of game time is stalled (its last zombie may be out of reach). The caller
// then gives the level up (Autopilot::Abandon) and the level ends as stalled once the run is
// over.
#include <cstdint>
#include <optional>

#include "game/autoplay/LevelSummary.h"

class LevelRecorder {
 public:
  static constexpr double kStallSeconds = 120;

  LevelRecorder();

  // Call once after every frame; returns the summary of a level that has just ended.
  std::optional<LevelSummary> Observe();
  // The stall guard fired this frame (once per stall).
  bool Stalled() const { return stalledNow_; }

 private:
  void Begin();
  void Track();
  std::optional<LevelSummary> Finish(LevelOutcome outcome);

  LevelSummary current_;
  double startSeconds_ = 0;
  BigInteger startBank_ = 0;
  bool bankKnown_ = false;
  int lastClear_ = 0;
  int lastStage_ = 0;
  double lastProgress_ = 0;
  bool stalled_ = false;      // given up; ends when the run is over
  bool stalledNow_ = false;
  bool sawResult_ = false;
};
