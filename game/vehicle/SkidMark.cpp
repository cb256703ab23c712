#include "game/vehicle/SkidMark.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RibbonRenderer.h"

REGISTER_COMPONENT(SkidMark);

namespace {

constexpr float kMinLength = 1e-5f;
constexpr float kSmallestPuff = 0.6f;

glm::vec3 Flat(const glm::vec3& v) { return {v.x, 0, v.z}; }

}  // namespace

void SkidMark::DeclareFields(engine::Fields<SkidMark>& f) {
  f.Add("marks", &SkidMark::marks);
  f.Add("smoke", &SkidMark::smoke);
  f.Add("minSpeed", &SkidMark::minSpeed);
  f.Add("minSlip", &SkidMark::minSlip);
  f.Add("fullSlip", &SkidMark::fullSlip);
  f.Add("smokeRate", &SkidMark::smokeRate);
}

void SkidMark::Start() {
  if (smoke) smokeSize_ = smoke->startSize;
  if (marks && marks->transform().Parent()) marks->transform().SetParent(nullptr);
  if (!marks) engine::Log::Error("SkidMark on \"" + gameObject().Name() + "\" has no ribbon for its marks");
}

void SkidMark::OnEnable() { hasLast_ = false; }

float SkidMark::StrengthOf(const glm::vec3& motion, const glm::vec3& forward, float seconds) const {
  const glm::vec3 move = Flat(motion), heading = Flat(forward);
  const float distance = glm::length(move), headingLength = glm::length(heading);
  if (seconds <= 0 || distance < minSpeed * seconds || headingLength < kMinLength) return 0;
  // Backwards counts as along the heading: a tyre rolling in reverse is not sliding.
  const float along = std::abs(glm::dot(move, heading)) / (distance * headingLength);
  const float slip = glm::degrees(std::acos(std::min(along, 1.0f)));
  if (slip < minSlip) return 0;
  return fullSlip > minSlip ? std::min((slip - minSlip) / (fullSlip - minSlip), 1.0f) : 1.0f;
}

void SkidMark::LateUpdate() {
  const glm::vec3 here = transform().Position();
  const float strength = hasLast_ ? StrengthOf(here - last_, transform().Forward(), engine::Time::DeltaTime()) : 0;
  last_ = here;
  hasLast_ = true;
  Lay(strength);
}

void SkidMark::Lay(float strength) {
  // A frame with no time (a pause) keeps the slide as it was.
  if (engine::Time::DeltaTime() <= 0) return;
  strength_ = strength;
  if (marks) {
    if (strength > 0) marks->AddPoint(transform().Position());
    else marks->Break();
  }
  if (smoke) {
    smoke->rateOverTime = smokeRate * strength;
    smoke->startSize = smokeSize_ * (kSmallestPuff + (1 - kSmallestPuff) * strength);
  }
}

void SkidMark::OnDisable() {
  strength_ = 0;
  if (marks) marks->Break();
}

void SkidMark::OnDestroy() {
  if (!marks || marks->transform().Parent()) return;
  if (engine::Scene* scene = GetScene()) scene->Destroy(&marks->gameObject(), marks->lifetime);
}
