/*
 * Keeps the one table that ties each fuzz target to its name; lookup is an exact match, and the
 * static table keeps returned pointers valid between calls.
 */
#include "tests/fuzz/FuzzTargets.h"

namespace fuzz {

const std::vector<Target>& Targets() {
  static const std::vector<Target> targets = {
      {"prefs_codec", PrefsCodec}, {"prefs_store", PrefsStore}, {"money_text", MoneyText},
      {"gltf", Gltf},              {"template", Template},      {"settings", Settings},
      {"analytics_log", AnalyticsLog},
  };
  return targets;
}

const Target* FindTarget(std::string_view name) {
  for (const Target& t : Targets())
    if (name == t.name) return &t;
  return nullptr;
}

}  // namespace fuzz
