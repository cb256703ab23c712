/*
 * Starts the game, runs it a frame at a time and takes it down again. Init sets up the random
 * source, resources and preferences, then opens a backend and the first scene. Frame lets the
 * backend collect events, which come back through the On... callbacks, and then steps the engine.
 * Quit signals do no work themselves: they set a flag that ShouldQuit reads. Shutdown acts once,
 * whether called directly or by the destructor, and saves both before and after the engine goes.
 */
#include "engine/platform/App.h"

#include <SDL.h>

#include <chrono>
#include <iterator>
#include <cstdio>
#include <filesystem>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/platform/SdlBackend.h"
#include "engine/platform/UrlOpener.h"
#include "engine/platform/WebPage.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {
std::string DefaultDataDir(const AppConfig& config) {
  char* path = SDL_GetPrefPath(config.organisation.c_str(), config.name.c_str());
  // SDL returns null when it can't provide the folder; the data then goes to a folder under the
  // system's temporary one.
  if (!path) return (std::filesystem::temp_directory_path() / config.name).string();
  std::string out(path);
  SDL_free(path);
  return out;
}

#ifdef __EMSCRIPTEN__
// The page's virtual file system holds the packaged content (tools/web/package.sh).
constexpr const char* kContentDir = "/content";
constexpr const char* kGeneratedContentDir = "/generated";
#else
constexpr const char* kContentDir = DD_CONTENT_DIR;
constexpr const char* kGeneratedContentDir = DD_GENERATED_CONTENT_DIR;
#endif

// The store's folder: the data folder's, but in a page the IndexedDB-backed folder, which
// holds nothing else (the analytics log and the settings files stay in memory).
std::string StoreDir([[maybe_unused]] const AppOptions& options, const std::string& dataDir) {
#ifdef __EMSCRIPTEN__
  return options.dataDir.empty() ? WebPage::StoreDir() : dataDir;
#else
  return dataDir;
#endif
}

// previousActions_ in App.h has one slot for each entry here, matched by index, so a new signal
// needs a larger array there too.
constexpr int kQuitSignals[] = {SIGTERM, SIGINT, SIGHUP};
// Volatile sig_atomic_t is a type that a signal handler may write while ordinary code reads it.
volatile std::sig_atomic_t g_quitSignal = 0;

extern "C" void OnQuitSignal(int signal) { g_quitSignal = signal; }

uint64_t ClockSeed() {
  return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}
}  // namespace

App::App() : engine_(std::make_unique<Engine>()) {}

bool App::OpenPlatform(const AppConfig& config, const AppOptions& options) {
  const bool noDisplay = !options.headless && !options.offscreen && !SdlBackend::DisplayAvailable();
  if (noDisplay)
    std::fprintf(stderr,
                 "No display found (neither DISPLAY nor WAYLAND_DISPLAY is set): running headless, without a "
                 "window or sound.\nUse --offscreen to render without a display.\n");
  if (options.headless || noDisplay) {
    Input::SetScreenSize({options.windowWidth, options.windowHeight});
    backend_ = std::make_unique<HeadlessBackend>();
    engine_->SetBackgroundThreads(false);  // the virtual clock must not race a worker thread
    return true;
  }
  SdlBackendOptions sdl;
  sdl.offscreen = options.offscreen;
  sdl.size = {options.windowWidth, options.windowHeight};
  sdl.title = config.name;
  std::string error;
  auto backend = SdlBackend::Create(sdl, error);
  if (!backend) {
    Log::Error(error);
    return false;
  }
  backend_ = std::move(backend);
  // An offscreen run stops here, so audio_ stays null and no URL opener is set.
  if (options.offscreen) return true;
  audio_ = std::make_unique<AudioDevice>();
  Application::SetURLOpener(UrlOpener::Open);
  return true;
}

App::~App() { Shutdown(); }

bool App::Init(const AppConfig& config, const AppOptions& options) {
  Random::Seed(options.seed.value_or(ClockSeed()));
  Application::SetNetworkOverride(options.network);
  Application::SetPackageId(config.packageId);

  std::vector<std::filesystem::path> roots;
  roots.emplace_back(options.contentDir.empty() ? kContentDir : options.contentDir);
  // Added even when --content replaces the first root.
  roots.emplace_back(kGeneratedContentDir);
  Resources::SetRoots(roots);
  PhysicsSettings::Apply();

  const std::string dataDir = options.dataDir.empty() ? DefaultDataDir(config) : options.dataDir;
  Application::SetDataPath(dataDir);
  prefs_ = std::make_unique<Prefs>(StoreDir(options, dataDir));
#ifdef __EMSCRIPTEN__
  prefs_->SetSavedHook(WebPage::SyncStore);
#endif
  // Must come before storeLoaded, which expects the store to be current.
  Prefs::SetCurrent(prefs_.get());
  if (config.storeLoaded) config.storeLoaded();

  // A backend given through SetBackend skips OpenPlatform altogether, so such an app gets no sound
  // device and no URL opener.
  if (!backend_ && !OpenPlatform(config, options)) return false;
  CatchQuitSignals();
  frameLimit_ = options.frames;
  screenshotPath_ = options.screenshot;

  engine_->SetSceneList(config.scenes);
  engine_->SetScenePreparer([](const std::string& name) { Resources::Load("Scenes/" + name); });
  engine_->SetSceneBuilder([](Scene& scene, const std::string& name) {
    auto t = Resources::Load("Scenes/" + name);
    if (!t) return false;
    t->InstantiateAsScene(scene);
    return true;
  });
  // Writes of a frame are coalesced and reach the disk at its end.
  engine_->AddEndOfFrameHook([this] { prefs_->Flush(); });

  // --scene wins over the scene list. With neither, the name is empty and Init fails below without
  // asking the engine to load it.
  const std::string first = !options.scene.empty() ? options.scene : config.scenes.empty() ? "" : config.scenes.front();
  if (first.empty() || !engine_->LoadSceneNow(first)) {
    Log::Error("cannot open the first scene '" + first + "'");
    return false;
  }
  return true;
}

void App::Frame() {
  const double dt = backend_->BeginFrame(*this);  // queues this frame's input events
  // Tested after BeginFrame because focus and pause changes are reported during it. Events must
  // still be pumped while suspended, or the app would never learn that it may resume. Suspended
  // frames are not counted, so --frames counts only frames that ran.
  if (Suspended()) return;
  Input::BeginFrame();
  engine_->Frame(dt);
  ++framesRun_;
  // The frame is already counted here, so with --frames 3 the third one sees 3 >= 3 and is the one
  // captured. The capture is requested before EndFrame and collected after it.
  const bool screenshot = !screenshotPath_.empty() && ShouldQuit();
  if (screenshot) backend_->RequestCapture();
  backend_->EndFrame();
  if (screenshot) WriteScreenshot(backend_->TakeCapture());
}

void App::WriteScreenshot(const Image& image) {
  if (image.Empty())
    Log::Error("no picture for --screenshot: nothing is drawn without --offscreen or a window");
  else if (!image.WritePng(screenshotPath_)) Log::Error("cannot write the screenshot to " + screenshotPath_);
  else Log::Info("screenshot written to " + screenshotPath_);
}

// Installed after the backend, so they replace any the platform library set for the same signals.
// SA_RESETHAND: the second signal finds the default action and ends the process.
void App::CatchQuitSignals() {
  // The flag is shared by the whole process; clearing it keeps a signal caught for an earlier App
  // from ending this one.
  g_quitSignal = 0;
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;
  for (size_t i = 0; i < std::size(kQuitSignals); ++i) sigaction(kQuitSignals[i], &action, &previousActions_[i]);
  catchingSignals_ = true;
}

void App::RestoreQuitSignals() {
  // Shutdown also runs after an Init that failed before catching signals. previousActions_ is then
  // still zeroed and must not be installed.
  if (!catchingSignals_) return;
  for (size_t i = 0; i < std::size(kQuitSignals); ++i) sigaction(kQuitSignals[i], &previousActions_[i], nullptr);
  catchingSignals_ = false;
}

bool App::ShouldQuit() const {
  // A negative limit means none; a limit of 0 is met before the first frame.
  return engine_->QuitRequested() || g_quitSignal != 0 || (frameLimit_ >= 0 && framesRun_ >= static_cast<uint64_t>(frameLimit_));
}

void App::OnFocusChanged(bool hasFocus) {
  focused_ = hasFocus;
  engine_->SendFocus(hasFocus);
  if (!hasFocus) {
    Input::Reset();
    // Suspended frames never reach the engine's end-of-frame flush, so this is the save for
    // anything still pending. It follows SendFocus so that writes made in answer are included.
    prefs_->Flush();
  }
}

void App::OnPauseChanged(bool paused) {
  paused_ = paused;
  if (audio_) audio_->SetPaused(paused);
  engine_->SendPause(paused);
  if (paused) prefs_->Flush();
}

void App::OnQuitRequested() { engine_->RequestQuit(); }

void App::Shutdown() {
  // Without prefs_, Init never got as far as having something to save. Once this has run, engine_
  // is null, so Frame and ShouldQuit must not be called again.
  if (shutDown_ || !prefs_) return;
  shutDown_ = true;
  if (g_quitSignal != 0) Log::Info("quitting on signal " + std::to_string(g_quitSignal));
  engine_->SendQuit();
  prefs_->Flush();
  engine_.reset();  // the scene's OnDestroy callbacks may still write preferences
  audio_.reset();   // after the players that used it
  prefs_->Flush();
  // prefs_ dies with the App, so the global pointer to it is cleared first.
  Prefs::SetCurrent(nullptr);
  RestoreQuitSignals();
}

}  // namespace engine
