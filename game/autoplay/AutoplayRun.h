#pragma once
// Runs the app with the autopilot at the controls: every frame the autopilot touches, the app
// runs the frame, the recorder follows the session; each finished level's summary line goes to
// `out` (after its stages' lines, with stageTimes), and with rssEvery the resident memory every
// that many levels. The stall guard's verdict makes the autopilot give the level up. Engine
// errors logged meanwhile are counted, up to the end of the app's shutdown (Finish).
//
// A level that runs longer than kLevelFrameLimit frames without ending stops the run (the
// final line says "stuck"), so a broken build never hangs a soak.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/autoplay/Autopilot.h"
#include "game/autoplay/LevelRecorder.h"
#include "game/autoplay/LevelSummary.h"

namespace engine {
class App;
}

struct AutoplayRunOptions {
  int levels = 0;  // stop after this many levels; 0: only when the app quits
  int rssEvery = 0;
  bool stageTimes = false;  // each level's stage lines go out before its own line
  AutopilotOptions pilot;
};

class AutoplayRun {
 public:
  static constexpr uint64_t kLevelFrameLimit = 60ull * 60 * 30;  // half an hour at 60 frames a second

  AutoplayRun(engine::App& app, AutoplayRunOptions options, std::function<void(const std::string&)> out);
  ~AutoplayRun();
  AutoplayRun(const AutoplayRun&) = delete;

  // One frame of the run; false once it is over: the level count is reached, the app quits or
  // a level got stuck.
  bool Frame();
  // Shuts the app down while errors are still counted: a failed quit save or a broken settings
  // file logged at shutdown must reach Errors() and the exit status.
  void Finish();

  const std::vector<LevelSummary>& Levels() const { return levels_; }
  int Errors() const { return errors_; }
  bool Stuck() const { return stuck_; }
  // "autoplay levels 100 won 83 lost 15 stalled 2 killed 12345 bonus-stages 2 clown-bonuses 9
  // seconds 6543.21 frames 392592 errors 0" (and " stuck (...)" with what the game showed when a
  // level never ended); bonus-stages is the player's bonus stages won, clown-bonuses the clown
  // bonuses paid in this run.
  std::string FinalLine() const;

 private:
  engine::App& app_;
  AutoplayRunOptions options_;
  std::function<void(const std::string&)> out_;
  Autopilot pilot_;
  LevelRecorder recorder_;
  std::vector<LevelSummary> levels_;
  uint64_t levelFrames_ = 0;
  uint64_t frames_ = 0;
  std::atomic<int> errors_{0};  // the log may be written from the scene loader's thread
  int sink_ = -1;
  bool stuck_ = false;
  std::string stuckState_;
  bool bonusPlayed_ = false;   // the level being recorded is a bonus stage
  bool clownOffered_ = false;  // the clown bonus's reward offer is up
  int clownBonuses_ = 0;
  // Counted as their lines are written: the final line comes after the app has shut down.
  int bonusStagesWon_ = 0;

  void CountClownBonus();
};
