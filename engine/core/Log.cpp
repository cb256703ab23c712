/*
 * Formats each message once, prints it to stderr and hands it to the registered sinks while
 * holding a lock, so messages from several threads come out one after another. The echo flag
 * silences only Info on stderr: warnings and errors are printed regardless, and sinks get every
 * level.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace engine {
namespace {
struct LogState {
  std::recursive_mutex lock;  // scene loading may log from its thread
  std::map<int, Log::Sink> sinks;
  int nextId = 1;
#ifdef DD_DEVELOPMENT_BUILD
  bool echo = true;
#else
  bool echo = false;
#endif
};
LogState& State() {
  static LogState state;
  return state;
}
const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "";
}
}  // namespace

void Log::Info(std::string_view m) { Write(LogLevel::Info, m); }
void Log::Warning(std::string_view m) { Write(LogLevel::Warning, m); }
void Log::Error(std::string_view m) { Write(LogLevel::Error, m); }

void Log::Write(LogLevel level, std::string_view message) {
  auto& s = State();
  std::lock_guard guard(s.lock);
  // Copied because a string_view need not end in a null character, which %s relies on.
  const std::string line(message);
  if (s.echo || level != LogLevel::Info) std::fprintf(stderr, "[%s] %s\n", Prefix(level), line.c_str());
  // Sinks run in id order under the lock, which is recursive so that a sink may itself log.
  for (auto& [id, sink] : s.sinks) sink(level, line);
}

int Log::AddSink(Sink sink) {
  auto& s = State();
  std::lock_guard guard(s.lock);
  s.sinks.emplace(s.nextId, std::move(sink));
  return s.nextId++;
}

void Log::RemoveSink(int id) {
  std::lock_guard guard(State().lock);
  State().sinks.erase(id);
}
void Log::SetEchoToStderr(bool echo) { State().echo = echo; }

}  // namespace engine
