#pragma once
// The scene object through which the local advert SDK reaches the game: once a frame it lets
// the SDK finish its loads and deliver its queued events, so every event arrives on the main
// loop in a component's Update.
#include "engine/core/Component.h"

class LocalAdReceiver : public engine::Component {
 public:
  void Update() override;
};
