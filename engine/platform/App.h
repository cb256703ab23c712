#pragma once
// The application: owns the engine, the preference store, the platform backend and the sound
// device, and runs one frame per Frame() call. main() (or a browser's animation callback) calls
// Frame until ShouldQuit; nothing in here loops or waits.
//
// The backend follows the options: --headless (no GL, virtual clock), --offscreen (GL without a
// display), otherwise a window; with no display at all the app says so and runs headless.
// While the app is suspended - paused (minimised, in the background) or without focus - frames
// only pump events: no game time passes, no frame logic runs and nothing is drawn, the way a
// phone stops a game it does not show. Saving on focus loss and pause happens first.
// SIGTERM, SIGINT and SIGHUP (a closed terminal) are a quit request like the window's close
// button: ShouldQuit turns true and Shutdown saves. A second such signal ends the process.
#include <csignal>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/AppOptions.h"
#include "engine/platform/PlatformBackend.h"
#include "engine/prefs/Prefs.h"

namespace engine {

class AudioDevice;

struct AppConfig {
  std::string organisation = "DeadDrift";
  std::string name = "DeadDrift";
  std::string packageId = "com.deaddrift.game";
  std::vector<std::string> scenes;  // the build's scene list; scene 0 opens first
  // Runs once the store is loaded and current, before the first scene opens (the game checks
  // its stored values here).
  std::function<void()> storeLoaded;
};

class App : private PlatformEvents {
 public:
  App();
  ~App() override;
  App(const App&) = delete;

  // False (with the reason logged) when the app cannot start.
  bool Init(const AppConfig& config, const AppOptions& options);
  // One frame; with --screenshot, the frame after which the app quits is also written out.
  void Frame();
  bool ShouldQuit() const;
  // Sends quit to the scene and saves; also done by the destructor.
  void Shutdown();

  Engine& GetEngine() { return *engine_; }
  Prefs& GetPrefs() { return *prefs_; }
  PlatformBackend& Backend() { return *backend_; }
  // Before Init, to use this backend instead of the one the options ask for.
  void SetBackend(std::unique_ptr<PlatformBackend> backend) { backend_ = std::move(backend); }
  // Null when the app has no sound device (headless, offscreen); see AudioDevice::IsOpen.
  AudioDevice* Audio() { return audio_.get(); }
  uint64_t FramesRun() const { return framesRun_; }

  // Application events, as the backend reports them (tests call these directly).
  void OnFocusChanged(bool hasFocus) override;
  void OnPauseChanged(bool paused) override;
  void OnQuitRequested() override;

 private:
  // The backend the options ask for, and the sound device when there is a window.
  bool OpenPlatform(const AppConfig& config, const AppOptions& options);
  void WriteScreenshot(const Image& image);
  void CatchQuitSignals();
  void RestoreQuitSignals();

  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Prefs> prefs_;
  std::unique_ptr<PlatformBackend> backend_;
  std::unique_ptr<AudioDevice> audio_;
  std::string screenshotPath_;
  bool Suspended() const { return paused_ || !focused_; }

  bool paused_ = false;
  bool focused_ = true;
  int frameLimit_ = -1;
  uint64_t framesRun_ = 0;
  bool shutDown_ = false;
  bool catchingSignals_ = false;
  struct sigaction previousActions_[3] = {};
};

}  // namespace engine
