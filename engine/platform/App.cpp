#include "engine/platform/App.h"

#include <SDL.h>

#include <chrono>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {
std::string DefaultDataDir(const AppConfig& config) {
  char* path = SDL_GetPrefPath(config.organisation.c_str(), config.name.c_str());
  if (!path) return (std::filesystem::temp_directory_path() / config.name).string();
  std::string out(path);
  SDL_free(path);
  return out;
}

uint64_t ClockSeed() {
  return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}
}  // namespace

App::App() : engine_(std::make_unique<Engine>()) {}

App::~App() { Shutdown(); }

bool App::Init(const AppConfig& config, const AppOptions& options) {
  Random::Seed(options.seed.value_or(ClockSeed()));
  Application::SetNetworkOverride(options.network);
  Application::SetPackageId(config.packageId);

  std::vector<std::filesystem::path> roots;
  roots.emplace_back(options.contentDir.empty() ? DD_CONTENT_DIR : options.contentDir);
  roots.emplace_back(DD_GENERATED_CONTENT_DIR);
  Resources::SetRoots(roots);

  const std::string dataDir = options.dataDir.empty() ? DefaultDataDir(config) : options.dataDir;
  Application::SetDataPath(dataDir);
  prefs_ = std::make_unique<Prefs>(dataDir);
  Prefs::SetCurrent(prefs_.get());

  if (!backend_) backend_ = std::make_unique<HeadlessBackend>();
  frameLimit_ = options.frames;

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

  const std::string first = !options.scene.empty() ? options.scene : config.scenes.empty() ? "" : config.scenes.front();
  if (first.empty() || !engine_->LoadSceneNow(first)) {
    Log::Error("cannot open the first scene '" + first + "'");
    return false;
  }
  return true;
}

void App::Frame() {
  const double dt = backend_->BeginFrame(*this);  // queues this frame's input events
  Input::BeginFrame();
  engine_->Frame(dt);
  backend_->EndFrame();
  ++framesRun_;
}

bool App::ShouldQuit() const {
  return engine_->QuitRequested() || (frameLimit_ >= 0 && framesRun_ >= static_cast<uint64_t>(frameLimit_));
}

void App::OnFocusChanged(bool hasFocus) {
  engine_->SendFocus(hasFocus);
  if (!hasFocus) {
    Input::Reset();
    prefs_->Flush();
  }
}

void App::OnPauseChanged(bool paused) {
  engine_->SendPause(paused);
  if (paused) prefs_->Flush();
}

void App::OnQuitRequested() { engine_->RequestQuit(); }

void App::Shutdown() {
  if (shutDown_ || !prefs_) return;
  shutDown_ = true;
  engine_->SendQuit();
  prefs_->Flush();
  engine_.reset();  // the scene's OnDestroy callbacks may still write preferences
  prefs_->Flush();
  Prefs::SetCurrent(nullptr);
}

}  // namespace engine
