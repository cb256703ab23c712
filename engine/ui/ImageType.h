#pragma once
// How an Image fills its rectangle: stretched, 9-sliced by the sprite's border, or partly
// filled by a fill amount.
#include <utility>

#include "engine/render/NamedEnumCodec.h"

namespace engine::ui {

enum class ImageType { Simple, Sliced, Filled };

}  // namespace engine::ui

namespace engine {

template <>
struct EnumNames<ui::ImageType> {
  static constexpr std::pair<ui::ImageType, const char*> kValues[] = {
      {ui::ImageType::Simple, "simple"}, {ui::ImageType::Sliced, "sliced"}, {ui::ImageType::Filled, "filled"}};
};
template <>
struct FieldCodec<ui::ImageType> : NamedEnumCodec<ui::ImageType> {};

}  // namespace engine
