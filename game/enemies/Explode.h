#pragma once
// Blows an object made of rigid pieces apart: every rigid body of the object and its children
// (gathered when the component wakes) gets one impulse away from a point. Used by the bodies
// that burst when a zombie dies.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics/Rigidbody.h"

class Explode : public engine::Component {
 public:
  // Newton-seconds given to each piece.
  static constexpr float kImpulse = 8;

  std::vector<engine::Handle<engine::Rigidbody>> rigidbodies;

  void Awake() override;
  // Each gathered piece gets kImpulse along the unit vector from `pos` to it; a piece sitting
  // exactly at `pos` has no direction and gets nothing.
  void Exploded(const glm::vec3& pos);
};
