#pragma once
// Reads and writes a named enum (NamedEnum.h) as a template field:
//   template <> struct FieldCodec<BlendMode> : NamedEnumCodec<BlendMode> {};
#include <string>

#include "engine/core/FieldCodec.h"
#include "engine/render/NamedEnum.h"

namespace engine {

template <class E>
struct NamedEnumCodec : PlainCopy<E> {
  static constexpr const char* kName = "name";
  static bool Read(const nlohmann::json& j, E& out, const FieldLoadContext& ctx) {
    if (!j.is_string()) return false;
    const std::string name = j.get<std::string>();
    if (!NamedEnum<E>::Find(name, out)) ctx.Fail("unknown value \"" + name + "\": expected " + NamedEnum<E>::Choices());
    return true;
  }
  static nlohmann::json Write(const E& v) { return NamedEnum<E>::Name(v); }
};

}  // namespace engine
