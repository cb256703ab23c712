// The game executable: the start-up scene, then the game scene. With --autoplay the autopilot
// plays it (see game/autoplay/AutoplayFlags.h for the flags).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

#include "engine/platform/App.h"
#include "engine/platform/SdlBackend.h"
#include "game/autoplay/AutoplayFlags.h"
#include "game/autoplay/AutoplayRun.h"
#include "game/feel/JuiceSwitch.h"
#include "game/services/LocalAdSettings.h"

namespace {

constexpr const char* kDemoCommand = "./play --headless --autoplay --levels 3 --seed 1";

std::string Usage() {
  return engine::AppOptions::Usage() + "\n" + AutoplayFlags::Usage() +
         "\n         --ads succeed|nofill|failshow|auto  how the simulated adverts behave (docs/Adverts.md)";
}

// A new empty folder for one autoplay run's store, so the bot never touches a player's save.
std::filesystem::path MakeRunFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "dd-autoplay-XXXXXX").string();
  return mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
}

int RunAutoplay(engine::App& app, const engine::AppOptions& options, const AutoplayFlags& flags) {
  AutoplayRunOptions run;
  run.levels = options.headless ? flags.levels : 0;
  run.rssEvery = flags.rssEvery;
  run.stageTimes = flags.stageTimes;
  run.pilot.takeAdverts = flags.takeAdverts;
  AutoplayRun autoplay(app, run, [](const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  });
  autoplay.Run();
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
  auto options = engine::AppOptions::Parse(argc, argv, error);
  const auto flags = options ? AutoplayFlags::Parse(options->extra, error) : std::nullopt;
  if (!options || !flags || !LocalAdSettings::ApplyFlags(options->extra, error)) {
    std::fprintf(stderr, "%s\n%s\n", error.c_str(), Usage().c_str());
    return 2;
  }
  if (!options->headless && !options->offscreen && !engine::SdlBackend::DisplayAvailable())
    std::fprintf(stderr, "No display here. To watch the game play itself without one, try:\n  %s\n", kDemoCommand);

  // The splash waits on a background read that takes however long the machine takes, so a
  // headless autoplay run opens the game scene straight away: then one seed is one game.
  if (flags->autoplay && options->headless && options->scene.empty()) options->scene = "Game";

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
  config.scenes = {"Splash", "Game"};
  int status = 0;
  {
    engine::App app;
    if (!app.Init(config, *options)) {
      status = 1;
    } else if (flags->autoplay) {
      status = RunAutoplay(app, *options, *flags);
    } else {
      while (!app.ShouldQuit()) app.Frame();
    }
    app.Shutdown();
  }
  if (!runFolder.empty()) std::filesystem::remove_all(runFolder);
  return status;
}
