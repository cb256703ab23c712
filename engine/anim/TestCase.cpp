#include "engine/anim/TestCase.h"

#include "engine/anim/CAnimationControl.h"
#include "engine/core/Random.h"

namespace engine {

REGISTER_COMPONENT(TestCase);

void TestCase::Start() {
  control_ = GetComponent<CAnimationControl>();
  PlayRandom();
}

// Asking for the fade clears the callbacks of the clip being left, so the registration comes
// after it.
void TestCase::PlayRandom() {
  if (!control_ || control_->AnimationList.empty()) return;
  const auto count = static_cast<int>(control_->AnimationList.size());
  const std::string name = control_->AnimationList[static_cast<size_t>(Random::Range(0, count))].name;
  control_->CrossFadeAnimation(name, kCrossFade);
  control_->RegisterFinishCallback(name, this, [self = Handle<TestCase>(this)](_Animation&) {
    if (self) self->PlayRandom();
  });
}

}  // namespace engine
