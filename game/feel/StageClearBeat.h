#pragma once
// The stage-clear beat of the run HUD: when the session clears a stage that another stage
// follows, the STAGE CLEAR! banner punches into the banner band with a burst of rays behind it
// and a chime, holds, and fades out by `seconds`. It plays while the car makes its turn at the
// stage end, so it adds no time to the run; it only changes what is drawn and heard, with the
// juice switch on. Counts real time, like the rest of the juice layer.
#include "engine/core/Component.h"
#include "engine/ui/Image.h"

class StageClearBeat : public engine::Component {
 public:
  engine::Handle<engine::GameObject> banner;
  engine::Handle<engine::ui::Image> rays;
  float seconds = 0.9f;     // the whole beat, inside the 1 s turn at the stage end
  float punch = 0.5f;       // extra scale of the banner as it lands
  float landSeconds = 0.18f;
  float fadeSeconds = 0.25f;
  float raysGrowth = 0.9f;  // the rays' extra scale by the end of the beat

  static void DeclareFields(engine::Fields<StageClearBeat>& f);

  void Start() override;
  void Update() override;

  bool Showing() const { return banner && banner->ActiveSelf(); }
  // The banner's scale and opacity `age` seconds into a beat of `seconds`.
  float BannerScale(float age) const;
  float Opacity(float age) const;

 private:
  void Show(float age);

  int seen_ = -1;  // the session's count of cleared stages last looked at
  float age_ = 1e9f;
};
