#pragma once
// A number of particles emitted at once, `time` seconds into each cycle of a particle system.
// In templates: {"time": 0, "count": 30}.
#include "engine/core/FieldCodec.h"

namespace engine {

struct ParticleBurst {
  float time = 0;
  int count = 10;
};

template <>
struct FieldCodec<ParticleBurst> : PlainCopy<ParticleBurst> {
  static constexpr const char* kName = "burst";
  static bool Read(const nlohmann::json& j, ParticleBurst& out, const FieldLoadContext& ctx) {
    if (!j.is_object()) return false;
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (it.key() == "time" && it.value().is_number()) out.time = it.value().get<float>();
      else if (it.key() == "count" && it.value().is_number_integer()) out.count = it.value().get<int>();
      else ctx.Fail("a burst has a number \"time\" and a whole \"count\", not \"" + it.key() + "\"");
    }
    return true;
  }
  static nlohmann::json Write(const ParticleBurst& b) { return {{"time", b.time}, {"count", b.count}}; }
};

}  // namespace engine
