#pragma once
// Global shader floats: one value per name, seen by every shader that declares a float uniform
// of that name (wind strength, a flash of the whole scene...). Programs upload them when they
// are next used after a change.
#include <cstdint>
#include <string>
#include <unordered_map>

namespace engine {

class ShaderGlobals {
 public:
  static void SetFloat(const std::string& name, float value);
  static float GetFloat(const std::string& name, float fallback = 0);
  static const std::unordered_map<std::string, float>& Floats();
  // Increases on every change.
  static uint64_t Version();
};

}  // namespace engine
