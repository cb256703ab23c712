/*
 * Fades a set of images out for good once the pointer has been held for steerSeconds in total,
 * scaling each from the alpha it had at Start.
 */
#include "game/feel/FadeOnSteer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"

REGISTER_COMPONENT(FadeOnSteer);

void FadeOnSteer::Start() {
  // An empty entry still pushes a 0, so that shownAlpha_ and images share their indices.
  for (const auto& image : images) shownAlpha_.push_back(image ? image->color.w : 0.0f);
}

void FadeOnSteer::Update() {
  const float dt = engine::Time::UnscaledDeltaTime();
  if (steered_ < steerSeconds) {
    if (engine::Input::PointerHeld()) steered_ += dt;
    return;
  }
  fading_ = std::min(fading_ + dt, fadeSeconds);
  // A fadeSeconds of 0 hides the images at once instead of dividing by zero.
  const float left = fadeSeconds > 0 ? 1 - fading_ / fadeSeconds : 0.0f;
  for (size_t i = 0; i < images.size(); ++i)
    if (images[i]) images[i]->color.w = shownAlpha_[i] * left;
}
