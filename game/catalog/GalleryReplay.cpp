/*
 * Counts down by frame time and restarts the children when the wait runs out.
 */
#include "game/catalog/GalleryReplay.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void GalleryReplay::Start() { untilNext_ = std::clamp(period - phase, 0.0f, period); }

void GalleryReplay::Update() {
  if (period <= 0) return;
  untilNext_ -= engine::Time::DeltaTime();
  if (untilNext_ > 0) return;
  // Adding keeps the overshoot: at -0.1 with a period of 2, the next wait is 1.9.
  untilNext_ += period;
  Restart();
}

void GalleryReplay::Restart() {
  for (int i = 0; i < gameObject().ChildCount(); ++i) {
    engine::GameObject* child = gameObject().Child(i);
    child->SetActive(false);
    child->SetActive(true);
  }
}

REGISTER_COMPONENT(GalleryReplay);
