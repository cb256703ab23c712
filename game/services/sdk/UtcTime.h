#pragma once
// The current date and time in UTC as ISO 8601 text, "2026-12-23T03:00:45Z".
#include <string>

class UtcTime {
 public:
  static std::string NowText();
};
