#pragma once
// The application: owns the engine, the preference store and the platform backend, and runs
// one frame per Frame() call. main() (or a browser's animation callback) calls Frame until
// ShouldQuit; nothing in here loops or waits.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/AppOptions.h"
#include "engine/platform/PlatformBackend.h"
#include "engine/prefs/Prefs.h"

namespace engine {

struct AppConfig {
  std::string organisation = "DeadDrift";
  std::string name = "DeadDrift";
  std::string packageId = "com.deaddrift.game";
  std::vector<std::string> scenes;  // the build's scene list; scene 0 opens first
};

class App : private PlatformEvents {
 public:
  App();
  ~App() override;
  App(const App&) = delete;

  // False (with the reason logged) when the app cannot start.
  bool Init(const AppConfig& config, const AppOptions& options);
  void Frame();
  bool ShouldQuit() const;
  // Sends quit to the scene and saves; also done by the destructor.
  void Shutdown();

  Engine& GetEngine() { return *engine_; }
  Prefs& GetPrefs() { return *prefs_; }
  PlatformBackend& Backend() { return *backend_; }
  void SetBackend(std::unique_ptr<PlatformBackend> backend) { backend_ = std::move(backend); }
  uint64_t FramesRun() const { return framesRun_; }

  // Application events, as the backend reports them (tests call these directly).
  void OnFocusChanged(bool hasFocus) override;
  void OnPauseChanged(bool paused) override;
  void OnQuitRequested() override;

 private:
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Prefs> prefs_;
  std::unique_ptr<PlatformBackend> backend_;
  int frameLimit_ = -1;
  uint64_t framesRun_ = 0;
  bool shutDown_ = false;
};

}  // namespace engine
