#pragma once
// For test scenes: fills a grid of gridWidth x gridHeight copies of a template, 2 units apart
// on the ground plane, before the first frame.
#include <memory>

#include "engine/core/Component.h"
#include "engine/resources/ResourceRef.h"
#include "engine/resources/Template.h"

class SpawnManager : public engine::Component {
 public:
  static constexpr float kSpacing = 2;

  std::shared_ptr<const engine::Template> spawnPrefab;
  int gridWidth = 0;
  int gridHeight = 0;

  static void DeclareFields(engine::Fields<SpawnManager>& f);
  void Start() override;
};
