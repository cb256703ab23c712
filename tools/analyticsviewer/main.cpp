// analyticsviewer: prints the summary of a game's analytics log.
//
//   analyticsviewer [--last-launch] PATH
//
// PATH is the log file or the data folder holding it (the folder the game's --data-dir sets).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/services/sdk/AnalyticsLogSummary.h"
#include "game/services/sdk/LocalSdkSink.h"

namespace {
int Usage() {
  std::fprintf(stderr, "usage: analyticsviewer [--last-launch] LOG_FILE_OR_DATA_DIR\n");
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  bool lastLaunch = false;
  std::filesystem::path path;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--last-launch") {
      lastLaunch = true;
    } else if (path.empty() && arg.rfind("--", 0) != 0) {
      path = arg;
    } else {
      return Usage();
    }
  }
  if (path.empty()) return Usage();
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) path /= LocalSdkSink::kLogFileName;
  std::ifstream log(path);
  if (!log) {
    std::fprintf(stderr, "analyticsviewer: cannot read %s\n", path.string().c_str());
    return 1;
  }
  std::fputs(AnalyticsLogSummary::Read(log, lastLaunch).Text().c_str(), stdout);
  return 0;
}
