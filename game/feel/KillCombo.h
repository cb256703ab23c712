#pragma once
// The combo counter of the run HUD: kills that follow each other within `window` seconds add
// up, and from `minCombo` on the label shows "COMBO ×N", punching bigger at each new kill and
// fading once the chain breaks. Counts real time, so a hit-stop or the end-of-run slow motion
// does not stretch the chain. Plays only with the juice switch on; the label stays hidden
// otherwise.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/feel/KillTally.h"

class KillCombo : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> label;
  float window = 0.9f;     // seconds between kills that keeps the chain going
  int minCombo = 3;        // chain length the label first shows at
  float punch = 0.45f;     // extra scale right after a kill
  float fadeSeconds = 0.35f;

  static void DeclareFields(engine::Fields<KillCombo>& f);

  void Start() override;
  void Update() override;

  int Chain() const { return chain_; }
  // The label's text for a chain of `count`.
  static std::string Caption(int count);

 private:
  void Show(float sinceKill);

  KillTally kills_;
  int chain_ = 0;
  float sinceKill_ = 1e9f;
};
