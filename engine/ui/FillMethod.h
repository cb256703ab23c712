#pragma once
// Which part of a filled Image shows for a fill amount: from the left, from the bottom, or a
// clockwise sweep from the top.
#include <utility>

#include "engine/render/NamedEnumCodec.h"

namespace engine::ui {

enum class FillMethod { Horizontal, Vertical, Radial360 };

}  // namespace engine::ui

namespace engine {

template <>
struct EnumNames<ui::FillMethod> {
  static constexpr std::pair<ui::FillMethod, const char*> kValues[] = {{ui::FillMethod::Horizontal, "horizontal"},
                                                                       {ui::FillMethod::Vertical, "vertical"},
                                                                       {ui::FillMethod::Radial360, "radial360"}};
};
template <>
struct FieldCodec<ui::FillMethod> : NamedEnumCodec<ui::FillMethod> {};

}  // namespace engine
