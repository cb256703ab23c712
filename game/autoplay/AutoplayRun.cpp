/*
 * Plays the game unattended, one Frame call at a time, and reports what happened as text lines.
 * Each call steps the pilot, runs the app's frame and then lets the recorder look at the result; a
 * finished level comes back as a summary, which is stored and written out. Totals build up in the
 * members until FinalLine joins them into one line. Call Finish before FinalLine, so that errors
 * logged during shutdown are in the count.
 */
#include "game/autoplay/AutoplayRun.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/platform/App.h"
#include "game/autoplay/ResidentMemory.h"
#include "game/autoplay/StageView.h"
#include "game/enemies/UIClown.h"
#include "game/flow/MainManager.h"
#include "game/screens/UIManager.h"
#include "game/vehicle/CarEngine.h"

namespace {
// What the game showed when a level got stuck: the open screens back to front, whether a run
// was live, and the live zombies left.
std::string StuckState() {
  std::string out = " (screens";
  if (const UIManager* ui = UIManager::Instance())
    for (int i = 0; i < ui->transform().ChildCount(); ++i) out += " " + ui->transform().GetChild(i)->gameObject().Name();
  out += std::string(", run ") + (StageView::RunLive() ? "live" : "not live");
  if (const MainManager* session = MainManager::Instance())
  {
    out += ", stage " + std::to_string(session->GameStage) + ", zombies left " + std::to_string(session->ObjZombies.size());
    // The cast gives null both for a missing car and for one without this controller, and the
    // position is then left out.
    if (const auto* car = dynamic_cast<const CarEngine*>(session->mCarEngine.Get())) {
      const glm::vec3 p = car->transform().Position();
      char where[96];
      std::snprintf(where, sizeof where, ", car at %.1f %.1f %.1f%s%s", p.x, p.y, p.z, car->CanDrive() ? "" : " parked",
                    car->IsGround() ? "" : " off the ground");
      out += where;
    }
  }
  return out + ")";
}
}  // namespace

AutoplayRun::AutoplayRun(engine::App& app, AutoplayRunOptions options, std::function<void(const std::string&)> out)
    : app_(app), options_(options), out_(std::move(out)), pilot_(options.pilot) {
  // The sink captures `this`, so it must not outlive the object; the destructor removes it by the
  // id kept here.
  sink_ = engine::Log::AddSink([this](engine::LogLevel level, const std::string&) {
    if (level == engine::LogLevel::Error) ++errors_;
  });
}

AutoplayRun::~AutoplayRun() { engine::Log::RemoveSink(sink_); }

bool AutoplayRun::Frame() {
  if (app_.ShouldQuit() || stuck_) return false;
  // The limit is checked on the call after the last level: that level's own call still returns
  // true, and the next one ends the run without running a frame.
  if (options_.levels > 0 && static_cast<int>(levels_.size()) >= options_.levels) return false;
  pilot_.Step();
  app_.Frame();
  ++frames_;
  CountClownBonus();
  // One frame seen inside a bonus stage marks the whole level, and the mark stays until the
  // level's summary arrives.
  if (const MainManager* session = MainManager::Instance()) bonusPlayed_ = bonusPlayed_ || session->InBonusStage;
  auto level = recorder_.Observe();
  // Stalled() speaks of the latest Observe, so it has to be read after it. The level's summary
  // follows in a later frame, once the run is no longer live.
  if (recorder_.Stalled()) pilot_.Abandon();
  if (!level) {
    // Counts the frames since the last summary, time in menus included. With the limit at 108000,
    // the 108001st such frame ends the run.
    stuck_ = ++levelFrames_ > kLevelFrameLimit;
    // Captured at once, because the final line is built after shutdown, when the screens and the
    // session can no longer be asked.
    if (stuck_) stuckState_ = StuckState();
    return !stuck_;
  }
  levelFrames_ = 0;
  // A bonus stage is played like a level but is not one of the levels asked for.
  if (bonusPlayed_) {
    bonusPlayed_ = false;
    bonusStagesWon_ += level->outcome == LevelOutcome::Won;
    out_("bonus " + level->Line());
    return true;
  }
  levels_.push_back(*level);
  if (options_.stageTimes)
    for (const StageTimes& stage : level->stageTimes) out_(stage.Line(level->level));
  out_(level->Line());
  const int played = static_cast<int>(levels_.size());
  // With rssEvery 10 this prints after levels 10, 20 and so on. The test for above 0 also keeps
  // the remainder from dividing by zero. Bonus stages returned earlier and do not move the count.
  if (options_.rssEvery > 0 && played % options_.rssEvery == 0)
    out_("rss level " + std::to_string(played) + " " + std::to_string(ResidentMemory::Kilobytes()) + " kB heap " +
         std::to_string(ResidentMemory::HeapInUseKilobytes()) + " kB");
  return true;
}

void AutoplayRun::Finish() { app_.Shutdown(); }

// A clown bonus is over when its reward offer, once up, has gone with its screen.
void AutoplayRun::CountClownBonus() {
  UIManager* ui = UIManager::Instance();
  const UIClown* clown = ui ? ui->OpenScreen<UIClown>(UIClown::UIName) : nullptr;
  if (clown && clown->ResultPanel && clown->ResultPanel->ActiveInHierarchy()) clownOffered_ = true;
  // Waits while the screen is open, and ignores one that closed without showing its offer.
  // Clearing the latch below makes each offer count once.
  if (clown || !clownOffered_) return;
  clownOffered_ = false;
  ++clownBonuses_;
}

std::string AutoplayRun::FinalLine() const {
  int won = 0, lost = 0, stalled = 0, killed = 0;
  double seconds = 0;
  // Bonus stages are not in levels_, so their kills and seconds are missing from these sums.
  for (const LevelSummary& level : levels_) {
    won += level.outcome == LevelOutcome::Won;
    lost += level.outcome == LevelOutcome::Lost;
    stalled += level.outcome == LevelOutcome::Stalled;
    killed += level.killed;
    seconds += level.gameSeconds;
  }
  char tail[96];
  std::snprintf(tail, sizeof tail, " seconds %.2f frames %llu errors %d", seconds,
                static_cast<unsigned long long>(frames_), errors_.load());
  return "autoplay levels " + std::to_string(levels_.size()) + " won " + std::to_string(won) + " lost " +
         std::to_string(lost) + " stalled " + std::to_string(stalled) + " killed " + std::to_string(killed) +
         " bonus-stages " + std::to_string(bonusStagesWon_) + " clown-bonuses " + std::to_string(clownBonuses_) + tail +
         (stuck_ ? " stuck" + stuckState_ : "");
}

