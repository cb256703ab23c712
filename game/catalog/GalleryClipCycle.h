#pragma once
// Shows every clip of a model in turn: it plays the clips of the clip player on its object
// (`clips`, or all of the model's in its order when empty), cross-fading from one to the next.
// A looping clip shows for `loopSeconds`, a once-clip to its end and then holds its last pose
// for `holdSeconds`. A missing clip player is logged once.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class ClipPlayer;
}

class GalleryClipCycle : public engine::Component {
 public:
  std::vector<std::string> clips;
  float loopSeconds = 3;
  float holdSeconds = 0.6f;
  float fade = 0.25f;

  static void DeclareFields(engine::Fields<GalleryClipCycle>& f) {
    f.Add("clips", &GalleryClipCycle::clips);
    f.Add("loopSeconds", &GalleryClipCycle::loopSeconds);
    f.Add("holdSeconds", &GalleryClipCycle::holdSeconds);
    f.Add("fade", &GalleryClipCycle::fade);
  }
  void Start() override;
  void Update() override;

 private:
  void Show(size_t index);

  engine::ClipPlayer* player_ = nullptr;
  size_t next_ = 0;
  float untilNext_ = 0;
};
