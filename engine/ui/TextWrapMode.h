#pragma once
// What a text does with lines wider than its rect (wrap them at spaces, or let them run on)
// and with lines below its rect (leave them out, or let them run on).
#include <utility>

#include "engine/render/NamedEnumCodec.h"

namespace engine::ui {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

}  // namespace engine::ui

namespace engine {

template <>
struct EnumNames<ui::HorizontalWrapMode> {
  static constexpr std::pair<ui::HorizontalWrapMode, const char*> kValues[] = {
      {ui::HorizontalWrapMode::Wrap, "wrap"}, {ui::HorizontalWrapMode::Overflow, "overflow"}};
};
template <>
struct FieldCodec<ui::HorizontalWrapMode> : NamedEnumCodec<ui::HorizontalWrapMode> {};

template <>
struct EnumNames<ui::VerticalWrapMode> {
  static constexpr std::pair<ui::VerticalWrapMode, const char*> kValues[] = {
      {ui::VerticalWrapMode::Truncate, "truncate"}, {ui::VerticalWrapMode::Overflow, "overflow"}};
};
template <>
struct FieldCodec<ui::VerticalWrapMode> : NamedEnumCodec<ui::VerticalWrapMode> {};

}  // namespace engine
