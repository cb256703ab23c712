#pragma once
// One entry of the garage's catalogue: a colour variant of a car type. `CarTypeName` is the type
// it belongs to (also the stored unlock key of that type), `CarName` its car template under the
// catalogue's folder, `CarColor` the colour of its swatch and `CarMat` its own body material.
// In a template an entry is an object with those four keys.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Material.h"
#include "engine/resources/ResourceRef.h"

struct CarType {
  std::string CarTypeName;
  std::string CarName;
  glm::vec4 CarColor{1.0f};
  std::shared_ptr<const engine::Material> CarMat;
};

namespace engine {

template <>
struct FieldCodec<CarType> : PlainCopy<CarType> {
  static constexpr const char* kName = "car type";
  static bool Read(const nlohmann::json& j, CarType& out, const FieldLoadContext& ctx);
  static nlohmann::json Write(const CarType& v);
};

}  // namespace engine
