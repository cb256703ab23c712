#pragma once
#include <glm/glm.hpp>

namespace engine {

// One instance: its model matrix and a free per-instance value (colour, animation time...).
struct InstanceData {
  glm::mat4 model{1.0f};
  glm::vec4 data{1.0f};
};
static_assert(sizeof(InstanceData) == 80);

}  // namespace engine
