#pragma once
// The curtain of the run HUD over the cut of a stage change: a dark full-screen image that
// closes over the last `closeSeconds` before the session swaps the old stage for the next one
// and opens again over the first `openSeconds` after, so the jump from one stage to the next
// is a quick fade rather than a hard cut. It follows the session's own schedule of the cut (in
// game time), so it adds no time; it only changes what is drawn, with the juice switch on.
#include "engine/core/Component.h"
#include "engine/ui/Image.h"

class StageCurtain : public engine::Component {
 public:
  engine::Handle<engine::ui::Image> curtain;
  float closeSeconds = 0.3f;
  float openSeconds = 0.35f;

  static void DeclareFields(engine::Fields<StageCurtain>& f);

  void Start() override;
  // After every update, so edge arrows made this frame are already under it.
  void LateUpdate() override;

  // How much the curtain covers (0 open .. 1 closed) with the cut `toCut` seconds ahead and the
  // last one `sinceCut` seconds behind (either infinite when there is none).
  float Cover(double toCut, double sinceCut) const;

 private:
  void Draw(float cover);
};
