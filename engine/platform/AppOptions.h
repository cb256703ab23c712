#pragma once
// Command-line flags of the game executable.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct AppOptions {
  bool headless = false;           // --headless: no window, no GL, virtual clock
  bool offscreen = false;          // --offscreen: GL rendering without a display, fixed clock
  int windowWidth = 540;           // --window WxH: window (or offscreen picture) size
  int windowHeight = 960;
  std::string screenshot;          // --screenshot PATH: the last frame as PNG
  int frames = -1;                 // --frames N: quit after N frames (-1: run until quit)
  std::string dataDir;             // --data-dir DIR: where the store and logs live
  std::optional<uint64_t> seed;    // --seed N: pin the random source
  std::string scene;               // --scene NAME: open this scene template first
  std::string contentDir;          // --content DIR: resources folder (default: the build's)
  std::optional<bool> network;     // --network on|off: override the reachability check
  std::vector<std::string> extra;  // flags this parser does not know, for later layers

  // Parses argv; on a malformed flag returns nullopt and explains in `error`.
  static std::optional<AppOptions> Parse(int argc, const char* const* argv, std::string& error);
  static std::string Usage();
};

}  // namespace engine
