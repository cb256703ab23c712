#pragma once
// Steering hints that step aside once the player has shown they know the control: after
// `steerSeconds` of holding the screen in all (a couple of real drifts), `images` fade to
// nothing over `fadeSeconds` and stay gone for the rest of the screen's life. The run HUD's
// left and right turn hints carry it, so they teach the first drifts and then leave the road
// clear. Real time, so slow motion does not hold them up.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"

class FadeOnSteer : public engine::Component {
 public:
  std::vector<engine::Handle<engine::ui::Image>> images;
  float steerSeconds = 1.5f;
  float fadeSeconds = 0.6f;

  static void DeclareFields(engine::Fields<FadeOnSteer>& f) {
    f.Add("images", &FadeOnSteer::images);
    f.Add("steerSeconds", &FadeOnSteer::steerSeconds);
    f.Add("fadeSeconds", &FadeOnSteer::fadeSeconds);
  }

  void Start() override;
  void Update() override;
  float Steered() const { return steered_; }

 private:
  std::vector<float> shownAlpha_;
  float steered_ = 0;
  float fading_ = 0;
};
