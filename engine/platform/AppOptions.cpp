/*
 * Turns the command line into an AppOptions, or into an error text at the first argument it can't
 * accept. Parse walks the arguments once and takes a flag's value from the argument after it.
 * Built-in flags are matched first; the rest are looked up among the caller's layer flags and
 * passed on as plain text in extra, for that layer to interpret.
 */
#include "engine/platform/AppOptions.h"

#include <charconv>
#include <string_view>

namespace engine {
namespace {
// Succeeds only if the whole text is one number that fits T: "12x" stops short of the end, and
// empty or overflowing text gives an error code. from_chars also refuses leading spaces and "+",
// and "-" for an unsigned T.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

constexpr int kMaxWindowSide = 16384;

// "540x960" into its two sides, each 1..kMaxWindowSide.
bool ParseSize(std::string_view text, int& width, int& height) {
  // Splits at the first "x", so "540x960x2" leaves "960x2" for the height, which ParseNumber
  // refuses.
  const size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  int w = 0, h = 0;
  if (!ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h)) return false;
  if (w < 1 || h < 1 || w > kMaxWindowSide || h > kMaxWindowSide) return false;
  // Written only once both sides have passed, so a refused size leaves the caller's values alone.
  width = w;
  height = h;
  return true;
}

// The layer flag `flag` is, or the one it starts as "--name=value"; null when none.
const LayerFlag* FindLayerFlag(std::string_view flag, const std::vector<LayerFlag>& layerFlags) {
  for (const LayerFlag& known : layerFlags) {
    if (flag == known.name) return &known;
    // For a known "--ads", "--ads=succeed" matches but "--adsx" does not. The length test comes
    // first and keeps the index of the "=" within the text.
    if (known.takesValue && flag.size() > known.name.size() && flag.substr(0, known.name.size()) == known.name &&
        flag[known.name.size()] == '=')
      return &known;
  }
  return nullptr;
}
}  // namespace

std::string AppOptions::Usage() {
  return "options: --headless  --offscreen  --window WxH  --screenshot PATH  --frames N  --data-dir DIR  --seed N\n"
         "         --scene NAME  --content DIR  --network on|off";
}

std::optional<AppOptions> AppOptions::Parse(int argc, const char* const* argv, const std::vector<LayerFlag>& layerFlags,
                                            std::string& error) {
  // Starts from the defaults. A repeated built-in flag overwrites its earlier value, while extra
  // keeps each layer flag given.
  AppOptions o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    auto value = [&](std::string_view& out) {
      if (i + 1 >= argc) {
        error = std::string(flag) + " needs a value";
        return false;
      }
      // Advancing i makes the loop skip the value. The next argument is taken whatever it looks
      // like, even if it starts with "--".
      out = argv[++i];
      return true;
    };
    std::string_view v;
    if (flag == "--headless") {
      o.headless = true;
    } else if (flag == "--offscreen") {
      o.offscreen = true;
    } else if (flag == "--window") {
      if (!value(v)) return std::nullopt;
      if (!ParseSize(v, o.windowWidth, o.windowHeight)) {
        error = "--window needs a size like 540x960, got '" + std::string(v) + "'";
        return std::nullopt;
      }
    } else if (flag == "--screenshot") {
      if (!value(v)) return std::nullopt;
      o.screenshot = std::string(v);
    } else if (flag == "--frames") {
      if (!value(v)) return std::nullopt;
      // frames is signed, so "-1" parses as a number and has to be refused separately.
      if (!ParseNumber(v, o.frames) || o.frames < 0) {
        error = "--frames needs a whole number of frames, got '" + std::string(v) + "'";
        return std::nullopt;
      }
    } else if (flag == "--seed") {
      if (!value(v)) return std::nullopt;
      uint64_t seed = 0;
      if (!ParseNumber(v, seed)) {
        error = "--seed needs a non-negative whole number, got '" + std::string(v) + "'";
        return std::nullopt;
      }
      o.seed = seed;
    } else if (flag == "--data-dir" || flag == "--scene" || flag == "--content") {
      if (!value(v)) return std::nullopt;
      if (v.empty()) {  // an empty folder must not quietly become the player's own
        error = std::string(flag) + " needs a non-empty value";
        return std::nullopt;
      }
      (flag == "--data-dir" ? o.dataDir : flag == "--scene" ? o.scene : o.contentDir) = std::string(v);
    } else if (flag == "--network") {
      if (!value(v)) return std::nullopt;
      if (v != "on" && v != "off") {
        error = "--network takes on or off";
        return std::nullopt;
      }
      // Stays unset without the flag, which is how "no override" differs from "off".
      o.network = v == "on";
    } else if (const LayerFlag* layer = FindLayerFlag(flag, layerFlags)) {
      o.extra.emplace_back(flag);
      // "--ads=succeed" already carries its value and stays one entry in extra; "--ads succeed"
      // becomes two entries, flag then value.
      if (layer->takesValue && flag == layer->name) {
        if (!value(v)) return std::nullopt;
        o.extra.emplace_back(v);
      }
    } else {
      error = "unknown option '" + std::string(flag) + "'";
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace engine
