/*
 * Turns the command-line strings left for this layer into an AutoplayFlags value. Parse walks them
 * once from left to right, and only after that pass checks that the dependent flags came together
 * with --autoplay. LayerFlags names the same flags for the engine's parser, so a flag added to one
 * has to be added to the other.
 */
#include "game/autoplay/AutoplayFlags.h"

#include <charconv>

namespace {
bool PositiveNumber(const std::string& text, int& out) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // Text such as "12abc" stops before `end`, and an empty or overflowing number sets `ec`, so all
  // of these are refused along with 0 and negatives.
  return ec == std::errc() && ptr == end && out > 0;
}
}  // namespace

std::optional<AutoplayFlags> AutoplayFlags::Parse(const std::vector<std::string>& extra, std::string& error) {
  AutoplayFlags flags;
  for (size_t i = 0; i < extra.size(); ++i) {
    const std::string& flag = extra[i];
    if (flag == "--autoplay") {
      flags.autoplay = true;
    } else if (flag == "--take-adverts") {
      flags.takeAdverts = true;
    } else if (flag == "--stage-times") {
      flags.stageTimes = true;
    } else if (flag == "--levels" || flag == "--rss-every") {
      int& out = flag == "--levels" ? flags.levels : flags.rssEvery;
      if (i + 1 >= extra.size() || !PositiveNumber(extra[i + 1], out)) {
        error = flag + " needs a whole number above 0";
        return std::nullopt;
      }
      // Steps over the value just read, so that it is not looked at as a flag itself.
      ++i;
    }
  }
  // Tested after the loop so the order of flags does not matter. A zero count can only mean the
  // flag was absent, because PositiveNumber refuses 0.
  if ((flags.levels || flags.takeAdverts || flags.rssEvery || flags.stageTimes) && !flags.autoplay) {
    error = "--levels, --take-adverts, --rss-every and --stage-times go with --autoplay";
    return std::nullopt;
  }
  return flags;
}

std::string AutoplayFlags::Usage() {
  return "         --autoplay  --levels N  --take-adverts  --rss-every N  --stage-times\n"
         "  --autoplay: the car drives itself; with --headless --levels N it plays N levels as fast\n"
         "  as it can, one summary line each, and exits non-zero if the engine logged an error.";
}

std::vector<engine::LayerFlag> AutoplayFlags::LayerFlags() {
  // The bool says whether a value follows the flag, and must agree with the flags for which Parse
  // consumes a second string.
  return {{"--autoplay", false}, {"--levels", true}, {"--take-adverts", false}, {"--rss-every", true},
          {"--stage-times", false}};
}
