/*
 * Moves an upright capsule by sweeping it through the PhysicsWorld. Move builds up the fall speed,
 * sends the horizontal part of the motion through Slide and then the vertical part through Drop,
 * which goes back to Slide for what is left of a fall onto a steep slope. The outcome of Drop
 * decides grounded_ and whether verticalSpeed_ is cleared. The transform is set before
 * PlaceCharacter is called.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
constexpr int kMaxSlides = 4;
constexpr float kMinMove = 1e-6f;
}  // namespace

REGISTER_COMPONENT(CharacterController);

void CharacterController::DeclareFields(Fields<CharacterController>& f) {
  f.Add<glm::vec3>("center", &CharacterController::center_);
  f.Add("radius", &CharacterController::radius_);
  f.Add("height", &CharacterController::height_);
  f.Add("slopeLimit", &CharacterController::slopeLimit_);
  f.Add("skinWidth", &CharacterController::skinWidth_);
}

void CharacterController::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CharacterController::SetHeight(float height) {
  height_ = height;
  ShapeChanged();
}

glm::vec3 CharacterController::WorldCenter() const { return transform().Position() + center_; }

glm::quat CharacterController::WorldRotation() const { return glm::quat(1, 0, 0, 0); }

physics::Primitive CharacterController::MakePrimitive(const glm::vec3& scale) const {
  const float radius = radius_ * std::max(scale.x, scale.z);
  return physics::Primitive::Capsule(radius, 0.5f * height_ * scale.y - radius, 1);
}

void CharacterController::Move(const glm::vec3& motion) {
  Scene* scene = GetScene();
  if (!scene || !IsActiveAndEnabled()) return;
  PhysicsWorld& world = scene->System<PhysicsWorld>();
  world.Flush();
  const float dt = Time::DeltaTime();
  // The speed is updated before it is used: from rest, gravity of -10 and a dt of 0.02 give -0.2,
  // so dy below is motion.y - 0.004.
  verticalSpeed_ += world.Gravity().y * dt;
  glm::vec3 center = Slide(world, WorldCenter(), glm::vec3(motion.x, 0, motion.z));
  float normalY = 0;
  bool hit = false;
  const float dy = motion.y + verticalSpeed_ * dt;
  center = Drop(world, center, dy, normalY, hit);
  grounded_ = hit && dy < 0 && normalY >= std::cos(glm::radians(slopeLimit_));
  const bool hitCeiling = hit && dy > 0 && normalY < 0;
  // Cleared on a ceiling too, or the capsule would hang there until gravity had used up the upward
  // speed.
  if ((grounded_ && verticalSpeed_ < 0) || (hitCeiling && verticalSpeed_ > 0)) verticalSpeed_ = 0;
  transform().SetPosition(center - center_);
  world.PlaceCharacter(*this);
}

glm::vec3 CharacterController::Slide(PhysicsWorld& world, glm::vec3 center, glm::vec3 motion) {
  for (int i = 0; i < kMaxSlides; ++i) {
    const float length = glm::length(motion);
    if (length < kMinMove) break;
    const glm::vec3 direction = motion / length;
    float distance;
    glm::vec3 normal;
    // Looks a skin width past the end, to catch a surface the capsule would otherwise stop too
    // close to.
    if (!world.SweepCharacter(*this, center, direction, length + skinWidth_, distance, normal)) {
      center += motion;
      break;
    }
    // Stop where the gap along the surface's normal is the skin width.
    const float approach = std::max(-glm::dot(direction, normal), 1e-3f);
    // At 60 degrees from the normal, approach is 0.5, so a skin of 0.02 takes 0.04 off the path.
    // The clamp at 0 keeps a capsule already within the skin from being moved backwards.
    const float travel = std::clamp(distance - skinWidth_ / approach, 0.0f, length);
    center += direction * travel;
    motion -= direction * travel;
    // Takes out the part into the surface: (1, 0, 0) against a 45 degree ramp becomes (0.5, 0.5,
    // 0), so walking climbs it.
    motion -= normal * glm::dot(motion, normal);
  }
  return center;
}

glm::vec3 CharacterController::Drop(PhysicsWorld& world, glm::vec3 center, float dy, float& hitNormalY, bool& hit) {
  hit = false;
  const float length = std::fabs(dy);
  if (length < kMinMove) return center;
  const glm::vec3 direction(0, dy > 0 ? 1.0f : -1.0f, 0);
  float distance;
  glm::vec3 normal;
  if (!world.SweepCharacter(*this, center, direction, length + skinWidth_, distance, normal))
    return center + direction * length;
  hit = true;
  hitNormalY = normal.y;
  const float travel = std::clamp(distance - skinWidth_, 0.0f, length);
  center += direction * travel;
  if (dy < 0 && normal.y < std::cos(glm::radians(slopeLimit_))) {
    // Too steep to stand on: the rest of the fall slides down it.
    glm::vec3 rest = direction * (length - travel);
    rest -= normal * glm::dot(rest, normal);
    center = Slide(world, center, rest);
  }
  return center;
}

}  // namespace engine
