/*
 * Holds the values in one table for the whole process, with a version that rises on each
 * SetFloat(), even for an equal value, so users compare one number to detect changes.
 */
#include "engine/render/ShaderGlobals.h"

namespace engine {
namespace {
struct State {
  std::unordered_map<std::string, float> floats;
  uint64_t version = 1;
};
// Created on first use, so it is ready even for calls made during static initialisation.
State& S() {
  static State s;
  return s;
}
}  // namespace

void ShaderGlobals::SetFloat(const std::string& name, float value) {
  S().floats[name] = value;
  ++S().version;
}

float ShaderGlobals::GetFloat(const std::string& name, float fallback) {
  auto it = S().floats.find(name);
  return it == S().floats.end() ? fallback : it->second;
}

const std::unordered_map<std::string, float>& ShaderGlobals::Floats() { return S().floats; }
uint64_t ShaderGlobals::Version() { return S().version; }

}  // namespace engine
