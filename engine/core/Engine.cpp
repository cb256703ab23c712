/*
 * Drives the frame and owns the clock and the active scene. Scene requests made during a frame are
 * only recorded, as a pending name or an async operation, and SwitchToPendingScene acts on them
 * after the frame's phases and hooks. The scene pointer held by Frame therefore stays valid
 * throughout.
 */
#include "engine/core/Engine.h"

#include "engine/core/Log.h"

namespace engine {
namespace {
Engine* gCurrent = nullptr;
}

Engine::Engine() {
  gCurrent = this;
  Time::SetCurrent(&time_);
}

Engine::~Engine() {
  asyncLoad_.reset();  // waits for a background read still running
  scene_.reset();
  // An engine created later may have become current; its registration must survive this
  // destructor.
  if (gCurrent == this) {
    gCurrent = nullptr;
    Time::SetCurrent(nullptr);
  }
}

Engine* Engine::Current() { return gCurrent; }
Scene* Engine::ActiveScene() { return gCurrent ? gCurrent->scene_.get() : nullptr; }

bool Engine::LoadSceneNow(const std::string& name) {
  if (inFrame_) {
    // True here means the request was recorded; whether the scene exists is found out at the
    // switch.
    pendingScene_ = name;
    return true;
  }
  scene_.reset();  // the old scene's objects get OnDisable and OnDestroy first
  scene_ = std::make_unique<Scene>(name);
  time_.MarkSceneLoaded();
  // On failure the new scene stays active with whatever the builder put in it, since the old one
  // is already gone.
  if (!builder_ || !builder_(*scene_, name)) {
    Log::Error("scene not found: " + name);
    return false;
  }
  return true;
}

void Engine::LoadScene(int index) {
  if (index < 0 || static_cast<size_t>(index) >= sceneNames_.size()) {
    Log::Error("scene index out of range: " + std::to_string(index));
    return;
  }
  pendingScene_ = sceneNames_[static_cast<size_t>(index)];
}

void Engine::LoadScene(const std::string& name) { pendingScene_ = name; }

std::shared_ptr<SceneLoadOperation> Engine::LoadSceneAsync(int index) {
  if (index < 0 || static_cast<size_t>(index) >= sceneNames_.size()) {
    Log::Error("scene index out of range: " + std::to_string(index));
    return nullptr;
  }
  asyncLoad_ = std::make_shared<SceneLoadOperation>(sceneNames_[static_cast<size_t>(index)], preparer_, backgroundThreads_);
  return asyncLoad_;
}

void Engine::SwitchToPendingScene() {
  if (asyncLoad_ && asyncLoad_->Prepared() && asyncLoad_->AllowSceneActivation()) {
    auto op = std::move(asyncLoad_);
    // A name requested directly wins over the async one; the operation is still consumed and
    // marked done.
    if (pendingScene_.empty()) pendingScene_ = op->SceneName();
    op->MarkDone();
  }
  if (pendingScene_.empty()) return;
  const std::string name = std::move(pendingScene_);
  // Clearing before the load keeps a request made while the scene is being built; it is served
  // after the next frame.
  pendingScene_.clear();
  LoadSceneNow(name);
}

void Engine::Frame(double realSeconds) {
  time_.BeginFrame(realSeconds);
  inFrame_ = true;
  if (Scene* s = scene_.get()) {
    s->RunStarts();
    // May run no step or several, depending on the time the clock has gathered.
    for (int steps = time_.TakeFixedSteps(); steps > 0; --steps) {
      time_.SetInFixedStep(true);
      s->RunFixedUpdate();
      s->RunPhysicsSystems(Time::kFixedStep);
      time_.SetInFixedStep(false);
    }
    s->RunUpdate();
    s->RunRoutines();
    s->RunAnimate(Time::DeltaTime());
    s->RunLateUpdate();
    s->RunRender();
    s->RunEndOfFrame();
    s->FlushDestroyed();
  }
  for (auto& hook : endOfFrameHooks_) hook();
  // Must be cleared before the switch, or LoadSceneNow would just record the name again.
  inFrame_ = false;
  SwitchToPendingScene();
}

void Engine::SendFocus(bool hasFocus) {
  if (scene_) scene_->BroadcastFocus(hasFocus);
}
void Engine::SendPause(bool paused) {
  if (scene_) scene_->BroadcastPause(paused);
}
void Engine::SendQuit() {
  if (scene_) scene_->BroadcastQuit();
}

}  // namespace engine
