#pragma once
// The game executable's autoplay flags, read from the flags the engine's parser left over
// (AppOptions::extra):
//   --autoplay        the car drives itself (in a window, offscreen or headless)
//   --levels N        headless: play N levels, print their summaries, then quit
//   --take-adverts    press the advert buttons instead of declining them
//   --rss-every N     headless: print the resident memory after every N levels
//   --stage-times     print a line per stage driven before its level's line (LevelSummary.h)
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/AppOptions.h"

struct AutoplayFlags {
  bool autoplay = false;
  int levels = 0;  // 0: no level limit
  bool takeAdverts = false;
  int rssEvery = 0;
  bool stageTimes = false;

  // Nothing (with the reason in `error`) for a malformed value. Flags it does not know are left
  // to other layers.
  static std::optional<AutoplayFlags> Parse(const std::vector<std::string>& extra, std::string& error);
  static std::string Usage();
  // The flags above, for the engine's parser to accept.
  static std::vector<engine::LayerFlag> LayerFlags();
};
