#pragma once
// Demo of the baked-animation player: before the first frame, and again whenever its clip
// finishes, it cross-fades its object's CAnimationControl to a clip picked at random over 0.3 s
// and registers itself as that clip's finish callback: an endless random chain of clips.
#include "engine/core/Component.h"

namespace engine {

class CAnimationControl;

class TestCase : public Component {
 public:
  static constexpr float kCrossFade = 0.3f;

  void Start() override;

 private:
  void PlayRandom();
  CAnimationControl* control_ = nullptr;
};

}  // namespace engine
