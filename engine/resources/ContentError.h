#pragma once
#include <string>

namespace engine {

// A fault in shipped content: which file, where in it (a JSON pointer), and what is wrong.
struct ContentError {
  std::string file;
  std::string pointer;
  std::string message;

  std::string Describe() const { return "content error: " + file + ": " + (pointer.empty() ? "/" : pointer) + ": " + message; }
};

}  // namespace engine
