#pragma once
// A few frames of near-freeze when a big bunch of zombies dies in one frame, so the hit lands:
// the time scale drops to `scale` for `frames` frames and then comes back to what it was. If
// something else changes the time scale meanwhile (the slow motion at the end of a run), that
// wins and the hit-stop lets it be. Plays only with the hit-stop switch on: it slows game time,
// which a seeded run must not feel (see JuiceSwitch::HitStopOn).
#include "engine/core/Component.h"
#include "game/feel/KillTally.h"

class HitStop : public engine::Component {
 public:
  int minKills = 6;     // kills in one frame that make a big hit
  int frames = 4;       // frames the freeze lasts
  float scale = 0.05f;  // time scale while it lasts

  static void DeclareFields(engine::Fields<HitStop>& f);

  void Update() override;
  void OnDisable() override;
  bool Stopping() const { return left_ > 0; }

 private:
  void Begin();
  void End();

  KillTally kills_;
  int left_ = 0;
  float resumeScale_ = 1;
};
