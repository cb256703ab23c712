#pragma once
// How a material's pixels combine with what is already drawn.
#include "engine/render/NamedEnumCodec.h"

namespace engine {

enum class BlendMode { Opaque, Alpha, Additive };

template <>
struct EnumNames<BlendMode> {
  static constexpr std::pair<BlendMode, const char*> kValues[] = {
      {BlendMode::Opaque, "opaque"}, {BlendMode::Alpha, "alpha"}, {BlendMode::Additive, "additive"}};
};
template <>
struct FieldCodec<BlendMode> : NamedEnumCodec<BlendMode> {};

}  // namespace engine
