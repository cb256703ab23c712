#pragma once
// What a killable thing is: templates write it by name ("ZombieNormal"); the session's money
// drop receives it with the kill.
#include <cstdint>
#include <utility>

#include "engine/render/NamedEnumCodec.h"

enum class ZombieType : int32_t { None = 0, ZombieNormal = 1, ZombieClown = 2, ZombieObstacle = 3 };

namespace engine {
template <>
struct EnumNames<ZombieType> {
  static constexpr std::pair<ZombieType, const char*> kValues[] = {{ZombieType::None, "None"},
                                                                    {ZombieType::ZombieNormal, "ZombieNormal"},
                                                                    {ZombieType::ZombieClown, "ZombieClown"},
                                                                    {ZombieType::ZombieObstacle, "ZombieObstacle"}};
};
template <>
struct FieldCodec<ZombieType> : NamedEnumCodec<ZombieType> {};
}  // namespace engine
