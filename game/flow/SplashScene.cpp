/*
 * Loads the game scene in the background after a short delay, and Update switches to it once both
 * the minimum time and the load are done.
 */
#include "game/flow/SplashScene.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

REGISTER_COMPONENT(SplashScene);

void SplashScene::DeclareFields(engine::Fields<SplashScene>& f) { f.Add("ProcessImage", &SplashScene::ProcessImage); }

void SplashScene::Start() {
  DelayExec(kLoadDelay, [this] {
    operation = engine::Engine::Current()->LoadSceneAsync(kGameSceneIndex);
    // Held back so that a fast load cannot cut the bar short.
    if (operation) operation->SetAllowSceneActivation(false);
  });
}

void SplashScene::Update() {
  timer += engine::Time::DeltaTime();
  float fill = timer / kMinSeconds;
  // The handle is null until the delayed call has run.
  if (timer >= kMinSeconds && operation && operation->Progress() >= kReadyProgress) {
    fill = 1;
    operation->SetAllowSceneActivation(true);
  }
  if (ProcessImage) ProcessImage->fillAmount = fill;
}
