#pragma once
// One camera's view for one frame, as the renderer and the drawables use it.
#include <glm/glm.hpp>

#include "engine/render/Frustum.h"
#include "engine/render/NamedEnumCodec.h"

namespace engine {

enum class ClearMode { Color, Depth, Nothing };

template <>
struct EnumNames<ClearMode> {
  static constexpr std::pair<ClearMode, const char*> kValues[] = {
      {ClearMode::Color, "color"}, {ClearMode::Depth, "depth"}, {ClearMode::Nothing, "nothing"}};
};
template <>
struct FieldCodec<ClearMode> : NamedEnumCodec<ClearMode> {};

struct CameraView {
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  glm::mat4 viewProjection{1.0f};
  glm::vec3 position{0.0f};
  glm::vec3 forward{0, 0, 1};
  glm::vec3 right{1, 0, 0};
  glm::vec3 up{0, 1, 0};
  glm::ivec4 pixelRect{0, 0, 1, 1};  // x, y (bottom-left), width, height
  ClearMode clear = ClearMode::Color;
  glm::vec4 clearColor{0.0f};
  unsigned cullingMask = ~0u;
  Frustum frustum;

  // Distance in front of the camera, along its forward axis.
  float Depth(const glm::vec3& world) const { return glm::dot(world - position, forward); }
};

}  // namespace engine
