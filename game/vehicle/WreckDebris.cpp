/*
 * Throws a burst of box pieces from its object and moves them with its own gravity and bounce.
 * Start takes the ground height and creates the pieces; Update then advances each one until it
 * lies still. Paint may come before or after Start: the colour is remembered and ApplyPaint runs
 * from both, so whichever comes second colours the pieces.
 */
#include "game/vehicle/WreckDebris.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

REGISTER_COMPONENT(WreckDebris);

namespace {

constexpr float kStartLift = 0.35f;
constexpr float kStartSpread = 0.3f;
// On each bounce the pieces skid and lose spin; slower than this they lie still.
constexpr float kSkid = 0.6f;
constexpr float kSpinKept = 0.4f;
constexpr float kRestSpeed = 0.4f;
constexpr float kDarker = 0.35f;

// Heading in degrees about the up axis, taken from where the rotated forward axis points: +z gives
// 0 and +x gives 90.
float Yaw(const glm::quat& q) {
  const glm::vec3 f = q * engine::math::kForward;
  return glm::degrees(std::atan2(f.x, f.z));
}

}  // namespace

void WreckDebris::DeclareFields(engine::Fields<WreckDebris>& f) {
  f.Add("count", &WreckDebris::count);
  f.Add("speed", &WreckDebris::speed);
  f.Add("lift", &WreckDebris::lift);
  f.Add("spin", &WreckDebris::spin);
  f.Add("pieceSize", &WreckDebris::pieceSize);
  f.Add("gravity", &WreckDebris::gravity);
  f.Add("bounce", &WreckDebris::bounce);
  f.Add("material", &WreckDebris::material);
}

void WreckDebris::Start() {
  random_.Reseed(InstanceId());
  // Every piece lands at this one height, so the object has to be in place before Start.
  ground_ = transform().Position().y;
  Throw();
}

void WreckDebris::Throw() {
  for (int i = 0; i < count; ++i) {
    engine::GameObject* piece = GetScene()->CreateObject("Piece", &transform());
    auto* renderer = piece->AddComponent<engine::MeshRenderer>();
    renderer->primitive = engine::PrimitiveShape::Box;
    renderer->material.SetShared(material.Shared());
    // One angle sets the flight direction, the starting offset and the yaw, so a piece starts on
    // the side it flies toward.
    const float angle = random_.RangeFloat(0, glm::two_pi<float>());
    const float out = random_.RangeFloat(speed.x, speed.y);
    Flying p;
    p.object = &piece->transform();
    p.velocity = glm::vec3(std::sin(angle) * out, random_.RangeFloat(lift.x, lift.y), std::cos(angle) * out);
    // The small z offset keeps three draws of 0 from giving a zero vector, which normalize would
    // turn into NaN.
    p.axis = glm::normalize(glm::vec3(random_.RangeFloat(-1, 1), random_.RangeFloat(-1, 1), random_.RangeFloat(-1, 1)) +
                            glm::vec3(0, 0, 0.01f));
    p.spin = random_.RangeFloat(spin.x, spin.y);
    const glm::vec3 spread(std::sin(angle) * kStartSpread, kStartLift, std::cos(angle) * kStartSpread);
    piece->transform().SetPositionAndRotation(transform().Position() + spread,
                                              engine::math::Euler(0, glm::degrees(angle), 0));
    piece->transform().SetLocalScale(pieceSize * random_.RangeFloat(0.7f, 1.2f));
    pieces_.push_back(p);
  }
  ApplyPaint();
}

void WreckDebris::Paint(const glm::vec4& colour) {
  paint_ = colour;
  painted_ = true;
  ApplyPaint();
}

void WreckDebris::ApplyPaint() {
  if (!painted_) return;
  const glm::vec4& colour = paint_;
  for (size_t i = 0; i < pieces_.size(); ++i) {
    engine::Transform* t = pieces_[i].object.Get();
    auto* renderer = t ? t->gameObject().GetComponent<engine::MeshRenderer>() : nullptr;
    if (!renderer) continue;
    // Odd pieces get 65% of the colour with alpha unchanged, so a channel of 0.8 becomes 0.52.
    const glm::vec4 shade = i % 2 ? glm::vec4(glm::vec3(colour) * (1 - kDarker), colour.w) : colour;
    renderer->material.Edit().SetColor("_Color", shade);
  }
}

void WreckDebris::Update() {
  const float dt = engine::Time::DeltaTime();
  for (Flying& p : pieces_) Move(p, dt);
}

void WreckDebris::Move(Flying& p, float dt) const {
  engine::Transform* t = p.object.Get();
  // Zero spin together with zero velocity marks a piece at rest, and skipping it keeps gravity
  // from pulling it down again.
  if (!t || (p.spin == 0 && p.velocity == glm::vec3(0.0f))) return;
  p.velocity.y -= gravity * dt;
  glm::vec3 position = t->Position() + p.velocity * dt;
  glm::quat rotation = glm::angleAxis(glm::radians(p.spin * dt), p.axis) * t->Rotation();
  const float rest = ground_ + pieceSize.y * 0.5f;
  // Only a falling piece bounces; one already rising from below the rest height is not turned back
  // down.
  if (position.y < rest && p.velocity.y < 0) {
    position.y = rest;
    p.velocity = glm::vec3(p.velocity.x * kSkid, -p.velocity.y * bounce, p.velocity.z * kSkid);
    p.spin *= kSpinKept;
    // This is the speed after the bounce, so a piece that still skids sideways fast enough keeps
    // moving.
    if (glm::length(p.velocity) < kRestSpeed) {
      // Lying flat where it landed.
      p.velocity = glm::vec3(0.0f);
      p.spin = 0;
      // Only the heading is kept; dropping pitch and roll lays the box flat.
      rotation = engine::math::Euler(0, Yaw(rotation), 0);
    }
  }
  t->SetPositionAndRotation(position, rotation);
}
