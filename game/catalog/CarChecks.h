#pragma once
// What the car controller needs of every car template under "Prefabs/Car/": the root tagged
// "Car" on the layer "Car" with a rigid body; the drift body "Base" with its box collider; the
// chassis, the four skid trails, the dust, the four wheels (each with a sphere collider and the
// spinning "WheelObject" below it) and the four prop mount points.
#include <string>

#include "engine/resources/ContentValidator.h"

class CarChecks {
 public:
  static void Check(const std::string& carName, engine::ContentCheckContext& c);
  // Every car of the catalogue (ContentNames::CarNames).
  static void CheckAll(engine::ContentCheckContext& c);
};
