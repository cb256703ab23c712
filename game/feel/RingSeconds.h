#pragma once
// The seconds left on a countdown ring, as a whole number under its other text: the ring's
// fill (1 full, 0 run out) times `seconds`, rounded up, so a full 10 s ring reads "10" and the
// last second reads "1". The continue offer's ring carries it.
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class RingSeconds : public engine::Component {
 public:
  engine::Handle<engine::ui::Image> ring;
  engine::Handle<engine::ui::Text> label;
  float seconds = 10;

  static void DeclareFields(engine::Fields<RingSeconds>& f) {
    f.Add("ring", &RingSeconds::ring);
    f.Add("label", &RingSeconds::label);
    f.Add("seconds", &RingSeconds::seconds);
  }

  void LateUpdate() override;
};
