#pragma once
// A small rag-doll for the tests: a capsule torso, a sphere head on a cone-twist neck and two
// capsule arms on hinged shoulders (limits -45..45 degrees), all dynamic.
#include <glm/glm.hpp>

#include "engine/core/Scene.h"
#include "engine/physics/ConeTwistJoint.h"
#include "engine/physics/HingeJoint.h"

struct Ragdoll {
  engine::GameObject* torso;
  engine::GameObject* head;
  engine::GameObject* leftArm;
  engine::GameObject* rightArm;
  engine::ConeTwistJoint* neck;
  engine::HingeJoint* leftShoulder;
  engine::HingeJoint* rightShoulder;

  // The torso's centre at `at`.
  static Ragdoll Build(engine::Scene& scene, const glm::vec3& at);
};
