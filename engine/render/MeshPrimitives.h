#pragma once
// Built-in low-poly shapes, flat shaded, white, all centred on the origin:
//   box       1 x 1 x 1
//   sphere    diameter 1
//   cylinder  diameter 1, height 1 along Y
//   capsule   diameter 1, height 2 along Y
//   plane     1 x 1 in XZ, facing +Y
//   quad      1 x 1 in XY, facing -Z (toward a camera looking down +Z)
// Each is built once and shared.
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/NamedEnumCodec.h"

namespace engine {

enum class PrimitiveShape { None, Box, Sphere, Capsule, Cylinder, Plane, Quad };

template <>
struct EnumNames<PrimitiveShape> {
  static constexpr std::pair<PrimitiveShape, const char*> kValues[] = {
      {PrimitiveShape::None, "none"},         {PrimitiveShape::Box, "box"},
      {PrimitiveShape::Sphere, "sphere"},     {PrimitiveShape::Capsule, "capsule"},
      {PrimitiveShape::Cylinder, "cylinder"}, {PrimitiveShape::Plane, "plane"},
      {PrimitiveShape::Quad, "quad"}};
};
template <>
struct FieldCodec<PrimitiveShape> : NamedEnumCodec<PrimitiveShape> {};

class MeshPrimitives {
 public:
  // Null for None.
  static const std::shared_ptr<const Mesh>& Get(PrimitiveShape shape);
  static MeshData Build(PrimitiveShape shape);
};

}  // namespace engine
