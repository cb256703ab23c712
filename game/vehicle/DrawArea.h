#pragma once
// A zombie group's formation settings: its shape and speeds. Data only; the groups read it.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "game/vehicle/AreaType.h"

class DrawArea : public engine::Component {
 public:
  AreaType areaType = AreaType::None;
  float SpeedOfMove = 1.5f;
  float SpeedOfChase = 2.5f;
  float areaInterval = 0.35f;
  float radiusOfSphere = 1;
  glm::vec3 cubeSize{1, 1, 1};

  static void DeclareFields(engine::Fields<DrawArea>& f);
};
