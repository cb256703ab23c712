#pragma once
// Command-line flags of the game executable.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A flag that a later layer (the game) reads from AppOptions::extra.
struct LayerFlag {
  std::string name;         // "--levels"; "--ads=succeed" is accepted for a flag with a value too
  bool takesValue = false;  // the next argument is its value
};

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
  std::vector<std::string> extra;  // the layer flags given (and their values), in order

  // Parses argv; on a malformed flag, a flag that neither this parser nor `layerFlags` knows,
  // or an empty folder name, returns nullopt and explains in `error`.
  static std::optional<AppOptions> Parse(int argc, const char* const* argv, const std::vector<LayerFlag>& layerFlags,
                                         std::string& error);
  static std::string Usage();
};

}  // namespace engine
