/*
 * Defines the nine anchor positions and the string that stands for each in a field, which
 * NamedEnumCodec works from.
 */
#pragma once
// Which point of a block of text sits at its object's origin.
#include "engine/render/NamedEnumCodec.h"

namespace engine {

// The order is part of the contract: AnchorOffset in TextGeometry.cpp takes value % 3 as column
// and value / 3 as row. MiddleRight is 5, so column 2, row 1.
enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};

template <>
struct EnumNames<TextAnchor> {
  static constexpr std::pair<TextAnchor, const char*> kValues[] = {
      {TextAnchor::UpperLeft, "upperLeft"},     {TextAnchor::UpperCenter, "upperCenter"},
      {TextAnchor::UpperRight, "upperRight"},   {TextAnchor::MiddleLeft, "middleLeft"},
      {TextAnchor::MiddleCenter, "middleCenter"}, {TextAnchor::MiddleRight, "middleRight"},
      {TextAnchor::LowerLeft, "lowerLeft"},     {TextAnchor::LowerCenter, "lowerCenter"},
      {TextAnchor::LowerRight, "lowerRight"}};
};
template <>
struct FieldCodec<TextAnchor> : NamedEnumCodec<TextAnchor> {};

}  // namespace engine
