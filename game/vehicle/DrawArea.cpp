/*
 * Registers the component and lists its six settings with the engine's field system, each under
 * its member's own name.
 */
#include "game/vehicle/DrawArea.h"

REGISTER_COMPONENT(DrawArea);

void DrawArea::DeclareFields(engine::Fields<DrawArea>& f) {
  f.Add("areaType", &DrawArea::areaType);
  f.Add("SpeedOfMove", &DrawArea::SpeedOfMove);
  f.Add("SpeedOfChase", &DrawArea::SpeedOfChase);
  f.Add("areaInterval", &DrawArea::areaInterval);
  f.Add("radiusOfSphere", &DrawArea::radiusOfSphere);
  f.Add("cubeSize", &DrawArea::cubeSize);
}
