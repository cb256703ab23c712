#pragma once
// Engine log: one line per message, to stderr in development builds and to every attached sink
// (tests attach one to read what was logged). Release builds keep only warnings and errors.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;

  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Write(LogLevel level, std::string_view message);

  // Returns an id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  // Whether lines also go to stderr (on by default in development builds).
  static void SetEchoToStderr(bool echo);
};

}  // namespace engine
