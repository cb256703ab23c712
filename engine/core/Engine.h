#pragma once
// The engine: the clock, the active scene and the frame. The platform calls Frame once per
// displayed frame; nothing here blocks or waits. Scene changes asked for during a frame happen
// at its end.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneLoadOperation.h"
#include "engine/core/Time.h"

namespace engine {

class Engine {
 public:
  // Fills a new, empty scene from the scene resource `name`; false when there is none.
  using SceneBuilder = std::function<bool(Scene& scene, const std::string& name)>;
  // Runs around the frame phases that the engine does not own (input before, persistence after).
  using FrameHook = std::function<void()>;
  // Reads a scene's resources ahead of building it; may run on a worker thread.
  using ScenePreparer = std::function<void(const std::string& name)>;

  Engine();
  ~Engine();
  Engine(const Engine&) = delete;

  static Engine* Current();
  static Scene* ActiveScene();

  Time& Clock() { return time_; }
  Scene* GetActiveScene() const { return scene_.get(); }

  // The build's scene list: index 0 is the start-up scene.
  void SetSceneList(std::vector<std::string> names) { sceneNames_ = std::move(names); }
  const std::vector<std::string>& SceneList() const { return sceneNames_; }
  void SetSceneBuilder(SceneBuilder builder) { builder_ = std::move(builder); }
  void SetScenePreparer(ScenePreparer preparer) { preparer_ = std::move(preparer); }
  // Whether a scene loading in the background may use a worker thread (the default). A run on a
  // virtual clock turns it off, so that the load lands on the same frame in every run.
  void SetBackgroundThreads(bool allowed) { backgroundThreads_ = allowed; }
  // Loads at once (start-up and tests); false when the scene does not exist. Asked for during a
  // frame, it waits for the end of that frame like LoadScene (the frame is still running on the
  // old scene).
  bool LoadSceneNow(const std::string& name);
  // Loads at the end of the current frame.
  void LoadScene(int index);
  void LoadScene(const std::string& name);
  // Starts reading a scene in the background; it replaces the current scene at the end of the
  // first frame in which it is ready and its activation is allowed. Null for a bad index.
  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int index);

  // One frame; `realSeconds` is the real time since the previous frame.
  void Frame(double realSeconds);
  void AddEndOfFrameHook(FrameHook hook) { endOfFrameHooks_.push_back(std::move(hook)); }

  void SendFocus(bool hasFocus);
  void SendPause(bool paused);
  void SendQuit();
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

 private:
  void SwitchToPendingScene();

  Time time_;
  std::unique_ptr<Scene> scene_;
  std::vector<std::string> sceneNames_;
  SceneBuilder builder_;
  ScenePreparer preparer_;
  bool backgroundThreads_ = true;
  std::string pendingScene_;
  std::shared_ptr<SceneLoadOperation> asyncLoad_;
  std::vector<FrameHook> endOfFrameHooks_;
  bool quitRequested_ = false;
  bool inFrame_ = false;
};

}  // namespace engine
