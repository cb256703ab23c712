#pragma once
// What the game needs of each ordinary zombie template: the crowds pick among all of them, the
// car's touch arrives through a trigger capsule on a rigid body, and the zombie's name picks its
// rag-doll body.
#include "engine/resources/ContentValidator.h"

class ZombieTemplateChecks {
 public:
  static void CheckAll(engine::ContentCheckContext& c);
};
