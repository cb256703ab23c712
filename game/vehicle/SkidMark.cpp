/*
 * Turns the motion of a trail object into rubber marks and smoke. LateUpdate measures the slip
 * first and lays the marks second, so both effects follow the current frame's slide. The two steps
 * share slip_ and sliding_, which OnEnable clears so that a trail shown again starts afresh.
 */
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
  f.Add("maxSpeed", &SkidMark::maxSpeed);
  f.Add("minSlip", &SkidMark::minSlip);
  f.Add("stopSlip", &SkidMark::stopSlip);
  f.Add("smoothing", &SkidMark::smoothing);
  f.Add("fullSlip", &SkidMark::fullSlip);
  f.Add("smokeRate", &SkidMark::smokeRate);
}

void SkidMark::Start() {
  // The template size is kept because Lay rescales startSize every frame; scaling the current size
  // instead would compound.
  if (smoke) smokeSize_ = smoke->startSize;
  if (marks && marks->transform().Parent()) marks->transform().SetParent(nullptr);
  if (!marks) engine::Log::Error("SkidMark on \"" + gameObject().Name() + "\" has no ribbon for its marks");
}

void SkidMark::OnEnable() {
  hasLast_ = false;
  slip_ = 0;
  sliding_ = false;
}

float SkidMark::SlipOf(const glm::vec3& motion, const glm::vec3& forward, float seconds) const {
  const glm::vec3 move = Flat(motion), heading = Flat(forward);
  const float distance = glm::length(move), headingLength = glm::length(heading);
  if (seconds <= 0 || distance < minSpeed * seconds || headingLength < kMinLength) return 0;
  const float along = std::abs(glm::dot(move, heading)) / (distance * headingLength);
  // Rounding can push the cosine just over 1, where acos gives NaN.
  return glm::degrees(std::acos(std::min(along, 1.0f)));
}

float SkidMark::Strength() const {
  if (!sliding_) return 0;
  // With minSlip 12 and fullSlip 45, a slip of 28.5 gives 16.5 / 33 = 0.5. The clamp gives 0 while
  // a running slide is between stopSlip and minSlip.
  return fullSlip > minSlip ? std::clamp((slip_ - minSlip) / (fullSlip - minSlip), 0.0f, 1.0f) : 1.0f;
}

void SkidMark::LateUpdate() {
  const float dt = engine::Time::DeltaTime();
  // A frame with no time (a pause) keeps the slide as it was.
  if (dt <= 0) return;
  Measure(dt);
  Lay();
}

void SkidMark::Measure(float seconds) {
  const glm::vec3 here = transform().Position();
  const glm::vec3 move = here - last_;
  const bool measured = hasLast_;
  // Stored before the jump test, so the frame after a jump measures from the new place.
  last_ = here;
  hasLast_ = true;
  if (measured && glm::length(Flat(move)) > maxSpeed * seconds) {
    slip_ = 0;
    sliding_ = false;
    return;
  }
  const float slip = measured ? SlipOf(move, transform().Forward(), seconds) : 0;
  // The exponential makes the smoothing independent of frame length: at 0.08, frames adding up to
  // 0.08 s close about 63% of the gap to a steady slip.
  slip_ += (slip - slip_) * (smoothing > 0 ? 1 - std::exp(-seconds / smoothing) : 1.0f);
  // With the defaults, a slip of 10 keeps a slide going but does not start one.
  sliding_ = slip_ >= (sliding_ ? stopSlip : minSlip);
}

void SkidMark::Lay() {
  if (marks) {
    if (sliding_) marks->AddPoint(transform().Position());
    else marks->Break();
  }
  if (smoke) {
    const float strength = Strength();
    smoke->rateOverTime = smokeRate * strength;
    smoke->startSize = smokeSize_ * (kSmallestPuff + (1 - kSmallestPuff) * strength);
  }
}

void SkidMark::OnDisable() {
  sliding_ = false;
  if (marks) marks->Break();
}

void SkidMark::OnDestroy() {
  if (!marks || marks->transform().Parent()) return;
  if (engine::Scene* scene = GetScene()) scene->Destroy(&marks->gameObject(), marks->lifetime);
}
