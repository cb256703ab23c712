#pragma once
// The start-up scene: a progress bar shown for at least kMinSeconds while the game scene loads
// in the background (on a worker thread where threads exist). The bar fills with time; once
// the time is up and the load reports it is ready (progress 0.9, waiting for activation), the
// bar is full and the game scene replaces this one.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/SceneLoadOperation.h"
#include "engine/ui/Image.h"

class SplashScene : public engine::Component {
 public:
  static constexpr float kMinSeconds = 5;
  static constexpr float kLoadDelay = 0.2f;
  static constexpr float kReadyProgress = 0.9f;
  static constexpr int kGameSceneIndex = 1;

  engine::Handle<engine::ui::Image> ProcessImage;
  std::shared_ptr<engine::SceneLoadOperation> operation;
  float timer = 0;

  static void DeclareFields(engine::Fields<SplashScene>& f);
  void Start() override;
  void Update() override;
};
