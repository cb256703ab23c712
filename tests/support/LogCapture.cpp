/*
 * Registers a log sink for the lifetime of the object; the sink appends to this object's vectors
 * through its address, so the destructor removes it before they go away.
 */
#include "tests/support/LogCapture.h"

namespace testing_support {

LogCapture::LogCapture() {
  sink_ = engine::Log::AddSink([this](engine::LogLevel level, const std::string& line) {
    lines_.push_back(line);
    if (level == engine::LogLevel::Error) errors_.push_back(line);
  });
}

LogCapture::~LogCapture() { engine::Log::RemoveSink(sink_); }

std::vector<std::string> LogCapture::Errors() const { return errors_; }

bool LogCapture::Contains(const std::string& text) const {
  for (const auto& l : lines_)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace testing_support
