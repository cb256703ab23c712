// The game executable: the start-up scene, then the game scene. With --autoplay the autopilot
// plays it (see game/autoplay/AutoplayFlags.h for the flags).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "engine/platform/App.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/SdlBackend.h"
#include "engine/platform/WebPage.h"
#include "game/autoplay/AutoplayFlags.h"
#include "game/autoplay/AutoplayRun.h"
#include "game/autoplay/GameStateReport.h"
#include "game/catalog/ContentNames.h"
#include "game/feel/JuiceSwitch.h"
#include "game/services/ads/LocalAdSettings.h"
#include "game/services/sdk/SdkSettings.h"
#include "game/session/Global.h"

namespace {

constexpr const char* kDemoCommand = "./play --headless --autoplay --levels 3 --seed 1";

std::string Usage() {
  return engine::AppOptions::Usage() + "\n" + AutoplayFlags::Usage() +
         "\n         --ads succeed|nofill|failshow|auto  how the simulated adverts behave (docs/Adverts.md)"
         "\n         --eu yes|no         whether the SDK stand-in answers that the player is in Europe";
}

// A new empty folder for one autoplay run's store, so the bot never touches a player's save.
std::filesystem::path MakeRunFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "dd-autoplay-XXXXXX").string();
  return mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
}

std::unique_ptr<AutoplayRun> MakeAutoplay(engine::App& app, const engine::AppOptions& options, const AutoplayFlags& flags) {
  AutoplayRunOptions run;
  run.levels = options.headless ? flags.levels : 0;
  run.rssEvery = flags.rssEvery;
  run.stageTimes = flags.stageTimes;
  run.pilot.takeAdverts = flags.takeAdverts;
  return std::make_unique<AutoplayRun>(app, run, [](const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  });
}

// The app is shut down first, so that errors logged at shutdown count in the exit status.
int FinishAutoplay(AutoplayRun& autoplay) {
  autoplay.Finish();
  std::printf("%s\n", autoplay.FinalLine().c_str());
  return autoplay.Errors() == 0 && !autoplay.Stuck() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    if (flag == "--help" || flag == "-h") {
      std::printf("%s\n", Usage().c_str());
      return 0;
    }
  }
  std::string error;
  std::vector<engine::LayerFlag> gameFlags = AutoplayFlags::LayerFlags();
  gameFlags.push_back({"--ads", true});
  gameFlags.push_back({"--eu", true});
  auto options = engine::AppOptions::Parse(argc, argv, gameFlags, error);
  const auto flags = options ? AutoplayFlags::Parse(options->extra, error) : std::nullopt;
  if (!options || !flags || !LocalAdSettings::ApplyFlags(options->extra, error) ||
      !SdkSettings::ApplyFlags(options->extra, error)) {
    std::fprintf(stderr, "%s\n%s\n", error.c_str(), Usage().c_str());
    return 2;
  }
  if (!options->headless && !options->offscreen && !engine::SdlBackend::DisplayAvailable())
    std::fprintf(stderr, "No display here. To watch the game play itself without one, try:\n  %s\n", kDemoCommand);

  // The splash waits on a background read that takes however long the machine takes, so a
  // headless autoplay run opens the game scene straight away: then one seed is one game.
  if (flags->autoplay && options->headless && options->scene.empty()) options->scene = ContentNames::Scene::kGame;

  std::filesystem::path runFolder;
  if (flags->autoplay && options->dataDir.empty()) {
    runFolder = MakeRunFolder();
    if (runFolder.empty()) {
      std::fprintf(stderr, "cannot make a temporary folder for the autoplay store\n");
      return 1;
    }
    options->dataDir = runFolder.string();
  }

  // The shake, combo and pop-ups only change the picture; the hit-stop slows time, so the
  // autopilot plays without it and a seed is the same game with or without a display.
  JuiceSwitch::SetOn(true);
  JuiceSwitch::SetHitStopOn(!flags->autoplay);

  engine::AppConfig config;
  config.scenes = ContentNames::SceneNames();
  config.storeLoaded = [] { Global::Instance().RepairStoredValues(); };
  // In a browser page the frame loop never returns here, so what ends the run is in `done`.
  engine::App app;
  std::unique_ptr<AutoplayRun> autoplay;
  const bool started = app.Init(config, *options);
  if (started && flags->autoplay) autoplay = MakeAutoplay(app, *options, *flags);
#ifdef __EMSCRIPTEN__
  engine::WebPage::SetStateQuery([&app] { return GameStateReport::Now(app); });
#endif
  auto frame = [&] {
    if (!started) return false;
    if (autoplay) return autoplay->Frame();
    app.Frame();
    return !app.ShouldQuit();
  };
  auto done = [&] {
    const int status = !started ? 1 : autoplay ? FinishAutoplay(*autoplay) : 0;
    autoplay.reset();
    app.Shutdown();
    if (!runFolder.empty()) std::filesystem::remove_all(runFolder);
    return status;
  };
  const bool shown = !options->headless;
  return engine::FrameLoop::Run(frame, done, shown ? engine::FramePacing::Display : engine::FramePacing::AsFastAsItGoes);
}
