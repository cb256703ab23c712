#pragma once
// Collects what the engine logs while it is alive.
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace testing_support {

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;

  const std::vector<std::string>& Lines() const { return lines_; }
  std::vector<std::string> Errors() const;
  bool Contains(const std::string& text) const;
  void Clear() { lines_.clear(); errors_.clear(); }

 private:
  int sink_;
  std::vector<std::string> lines_;
  std::vector<std::string> errors_;
};

}  // namespace testing_support
