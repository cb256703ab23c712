#pragma once
// A scene loading in the background. Its resources are read on a worker thread where threads
// exist and the engine allows one, otherwise in one slice on the main loop at the end of the
// frame that asked for it; Progress reaches 0.9 when the scene is ready. With activation allowed, the engine then switches to it at the end of a frame and
// Progress becomes 1.
#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace engine {

class SceneLoadOperation {
 public:
  SceneLoadOperation(std::string scene, std::function<void(const std::string&)> prepare, bool useThread = true);
  ~SceneLoadOperation();
  SceneLoadOperation(const SceneLoadOperation&) = delete;

  const std::string& SceneName() const { return scene_; }
  float Progress() const;
  bool IsDone() const { return done_; }
  bool AllowSceneActivation() const { return allowActivation_; }
  void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }

  // Engine side: true once the resources are read (runs the slice where there is no thread).
  bool Prepared();
  void MarkDone() { done_ = true; }

 private:
  std::string scene_;
  std::function<void(const std::string&)> prepare_;
  std::atomic<bool> prepared_{false};
  bool started_ = false;
  bool allowActivation_ = true;
  bool done_ = false;
  std::thread worker_;
};

}  // namespace engine
