#pragma once
// Replays the effects below it, the way the game restarts an effect: every `period` seconds it
// hides and shows each child, so their particle systems start over. `phase` shifts the first
// replay (seconds into the first period) so neighbouring effects do not all burst together.
#include "engine/core/Component.h"

class GalleryReplay : public engine::Component {
 public:
  float period = 2;
  float phase = 0;

  static void DeclareFields(engine::Fields<GalleryReplay>& f) {
    f.Add("period", &GalleryReplay::period);
    f.Add("phase", &GalleryReplay::phase);
  }
  void Start() override;
  void Update() override;

 private:
  void Restart();

  float untilNext_ = 0;
};
