/*
 * Fills a test scene with unrotated copies of one template: copy (i, j) stands at (2i, 0, 2j), so
 * a 3 by 2 grid ends at (4, 0, 2). A size of zero or less places nothing.
 */
#include "game/flow/SpawnManager.h"

REGISTER_COMPONENT(SpawnManager);

void SpawnManager::DeclareFields(engine::Fields<SpawnManager>& f) {
  f.Add("spawnPrefab", &SpawnManager::spawnPrefab);
  f.Add("gridWidth", &SpawnManager::gridWidth);
  f.Add("gridHeight", &SpawnManager::gridHeight);
}

void SpawnManager::Start() {
  if (!spawnPrefab) return;
  for (int i = 0; i < gridWidth; ++i)
    for (int j = 0; j < gridHeight; ++j)
      spawnPrefab->Instantiate(glm::vec3(kSpacing * i, 0, kSpacing * j), glm::quat(1, 0, 0, 0));
}
