#pragma once
// The game's log lines at their three levels, written to the engine log.
#include <string>

namespace CUtil {

class _Debug {
 public:
  static void Log(const std::string& message);
  static void LogWarning(const std::string& message);
  static void LogError(const std::string& message);
};

}  // namespace CUtil
