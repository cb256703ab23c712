#pragma once
// One live particle of a ParticleSystem. Position and velocity are in world space, or in the
// system's local space when it simulates locally.
#include <glm/glm.hpp>

namespace engine {

struct Particle {
  glm::vec3 position{0.0f};
  glm::vec3 velocity{0.0f};
  glm::vec4 startColor{1.0f};
  glm::vec4 color{1.0f};  // this frame's: start colour times the colour over lifetime
  float startSize = 1;
  float size = 1;  // this frame's diameter in world units
  float age = 0;
  float lifetime = 1;
};

}  // namespace engine
