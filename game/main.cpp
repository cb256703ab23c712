// The game executable: the start-up scene, then the game scene.
#include <cstdio>

#include "engine/platform/App.h"

int main(int argc, char** argv) {
  std::string error;
  auto options = engine::AppOptions::Parse(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "%s\n%s\n", error.c_str(), engine::AppOptions::Usage().c_str());
    return 2;
  }
  engine::AppConfig config;
  config.scenes = {"Splash", "Game"};
  engine::App app;
  if (!app.Init(config, *options)) return 1;
  while (!app.ShouldQuit()) app.Frame();
  app.Shutdown();
  return 0;
}
