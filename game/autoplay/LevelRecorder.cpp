#include "game/autoplay/LevelRecorder.h"

#include "engine/core/Time.h"
#include "game/autoplay/StageView.h"
#include "game/flow/MainManager.h"
#include "game/screens/UIManager.h"
#include "game/screens/UISettlement.h"

LevelRecorder::LevelRecorder() { Begin(); }

void LevelRecorder::Begin() {
  current_ = {};
  startSeconds_ = engine::Time::Now();
  lastProgress_ = startSeconds_;
  const MainManager* session = MainManager::Instance();
  bankKnown_ = false;
  // Starts from the count as it stands, so kills already on it are not credited to the new level.
  lastClear_ = session ? session->ClearZombieCount : 0;
  lastStage_ = session ? session->GameStage : 0;
  stalled_ = false;
  sawResult_ = false;
}

std::optional<LevelSummary> LevelRecorder::Observe() {
  stalledNow_ = false;
  ++current_.frames;
  const MainManager* session = MainManager::Instance();
  if (!session) return std::nullopt;
  if (!bankKnown_ && StageView::RunLive()) {  // nothing is earned before the run starts
    startBank_ = session->BigTotalMoney();
    bankKnown_ = true;
  }
  Track();
  const UIManager* ui = UIManager::Instance();
  engine::GameObject* result = ui ? ui->GetUIByName(UISettlement::UIName) : nullptr;
  if (result && !sawResult_) {
    sawResult_ = true;
    const auto* screen = ui->OpenScreen<UISettlement>(UISettlement::UIName);
    current_.outcome = screen && screen->IsSuccess ? LevelOutcome::Won : LevelOutcome::Lost;
    if (current_.outcome == LevelOutcome::Won) current_.stagesCleared = current_.stages;
  }
  // The level ends when its result is claimed (the screen closes), or once a given-up run is over.
  if (sawResult_ && !result) return Finish(stalled_ ? LevelOutcome::Stalled : current_.outcome);
  if (stalled_ && !StageView::RunLive()) return Finish(LevelOutcome::Stalled);
  return std::nullopt;
}

void LevelRecorder::Track() {
  const MainManager& session = *MainManager::Instance();
  const double now = engine::Time::Now();
  const bool live = StageView::RunLive();
  const bool driving = live && !sawResult_;
  // A stage's times start with its first steerable frame; its last kill comes in the frame that
  // takes the steering away, before the stage number moves on.
  auto& stages = current_.stageTimes;
  if (driving && (stages.empty() || stages.back().stage != session.GameStage))
    stages.push_back({.stage = session.GameStage});
  StageTimes* stage = !stages.empty() && stages.back().stage == session.GameStage ? &stages.back() : nullptr;
  if (stage && driving) {
    stage->zombies = session.AllZombieCount;
    stage->drivenSeconds += engine::Time::DeltaTime();
  }
  if (session.ClearZombieCount > lastClear_) {
    current_.killed += session.ClearZombieCount - lastClear_;
    if (stage) stage->Killed(session.ClearZombieCount - lastClear_);
    lastProgress_ = now;
  }
  lastClear_ = session.ClearZombieCount;  // set-up of a stage or an attempt starts it again
  if (session.GameStage != lastStage_ || !live) lastProgress_ = now;
  lastStage_ = session.GameStage;
  if (driving) {
    current_.drivenSeconds += engine::Time::DeltaTime();
    current_.level = session.CurUserLevel + 1;
    // A bonus stage is one arena, "Prefabs/GameBonus/<BonusStage + 1>".
    current_.scene = session.InBonusStage ? session.BonusStage + 1 : session.GameLevel;
    current_.stages = session.InBonusStage ? 1 : session.MaxStage;
    current_.stagesCleared = session.InBonusStage ? 0 : session.GameStage - 1;
  }
  if (!stalled_ && live && now - lastProgress_ > kStallSeconds) stalled_ = stalledNow_ = true;
}

std::optional<LevelSummary> LevelRecorder::Finish(LevelOutcome outcome) {
  // Copied first, because Begin wipes `current_`.
  LevelSummary done = current_;
  done.outcome = outcome;
  done.gameSeconds = engine::Time::Now() - startSeconds_;
  if (const MainManager* session = MainManager::Instance()) done.money = session->BigTotalMoney() - startBank_;
  Begin();
  return done;
}
