/*
 * Opens a car template by name and reports what it lacks to the context passed in, so one run can
 * list several faults of a car instead of stopping at the first. Only a template that fails to
 * open ends the checks for its car.
 */
#include "game/catalog/CarChecks.h"

#include "engine/core/Layers.h"
#include "game/catalog/ContentNames.h"
#include "game/catalog/TemplateProbe.h"

namespace {

using Child = ContentNames::Child;

void CheckRoot(const engine::Template& car, engine::ContentCheckContext& c) {
  const engine::GameObject& root = car.Root();
  if (!root.CompareTag("Car")) c.Fail(car.Path(), "/tag", "the root must be tagged \"Car\", not \"" + root.Tag() + "\"");
  if (root.Layer() != engine::Layers::NameToLayer("Car"))
    c.Fail(car.Path(), "/layer", "the root must be on the layer \"Car\", not \"" + engine::Layers::LayerToName(root.Layer()) + "\"");
  TemplateProbe::Require(car, "", "Rigidbody", c);
}

// The child is looked up only once the wheel has passed, so a missing wheel does not report a
// second failure for what hangs below it. For "Base/WheelFL" the second path is
// "Base/WheelFL/WheelObject".
void CheckWheel(const engine::Template& car, const std::string& wheel, engine::ContentCheckContext& c) {
  if (TemplateProbe::Require(car, wheel, "SphereCollider", c))
    TemplateProbe::Require(car, wheel + "/" + Child::kWheelObject, "", c);
}

}  // namespace

void CarChecks::Check(const std::string& carName, engine::ContentCheckContext& c) {
  auto car = TemplateProbe::Open(ContentNames::kCarFolder + carName, "car template", c);
  if (!car) return;
  CheckRoot(*car, c);
  TemplateProbe::Require(*car, Child::kBase, "BoxCollider", c);
  for (const char* path : {Child::kChasis, Child::kTrailRL, Child::kTrailRR, Child::kTrailFL, Child::kTrailFR, Child::kDust,
                           Child::kPropDianJu, Child::kPropHuoJianPao, Child::kPropPengHuoQiL, Child::kPropPengHuoQiR})
    TemplateProbe::Require(*car, path, "", c);
  for (const char* wheel : {Child::kWheelFL, Child::kWheelFR, Child::kWheelRL, Child::kWheelRR}) CheckWheel(*car, wheel, c);
}

void CarChecks::CheckAll(engine::ContentCheckContext& c) {
  for (const std::string& name : ContentNames::CarNames()) Check(name, c);
}
