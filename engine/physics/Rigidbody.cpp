/*
 * Holds a rigid body's settings and turns the game's calls into changes on the Bullet body that
 * the physics world builds for it. Setters store their value first and then tell the world, if the
 * component is registered with one, so values set earlier are kept in the fields. Calls that push
 * the body, put it to sleep or wake it first flush the world's pending changes through LiveBody,
 * while the plain getters read whatever body exists now and fall back to the stored fields or the
 * transform. Moves asked for through MovePosition and MoveRotation are only recorded here, for the
 * world to carry out.
 */
#include "engine/physics/Rigidbody.h"

#include <limits>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/core/Scene.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
using physics::ToBt;
using physics::ToGlm;
}  // namespace

REGISTER_COMPONENT(Rigidbody);

void Rigidbody::DeclareFields(Fields<Rigidbody>& f) {
  // The strings are the names templates use: changing one breaks templates that set it, while the
  // members can be renamed freely.
  f.Add("mass", &Rigidbody::mass_);
  f.Add("useGravity", &Rigidbody::useGravity_);
  f.Add("isKinematic", &Rigidbody::isKinematic_);
  f.Add("velocity", &Rigidbody::velocity_);
  f.Add("angularVelocity", &Rigidbody::angularVelocity_);
  f.Add("drag", &Rigidbody::drag_);
  f.Add("angularDrag", &Rigidbody::angularDrag_);
  f.Add("automaticCenterOfMass", &Rigidbody::automaticCenterOfMass_);
  f.Add("centerOfMass", &Rigidbody::centerOfMass_);
  f.Add("constraints", &Rigidbody::constraints_);
}

Rigidbody::~Rigidbody() {
  if (world_) world_->RemoveRigidbody(*this);
}

void Rigidbody::OnEnable() {
  if (Scene* scene = GetScene()) scene->System<PhysicsWorld>().AddRigidbody(*this);
}

void Rigidbody::OnDisable() {
  if (world_) world_->RemoveRigidbody(*this);
}

void Rigidbody::SettingsChanged() {
  if (world_) world_->RigidbodyChanged(*this);
}

void Rigidbody::SetMass(float mass) {
  mass_ = mass;
  SettingsChanged();
}

void Rigidbody::SetUseGravity(bool use) {
  useGravity_ = use;
  SettingsChanged();
}

void Rigidbody::SetKinematic(bool kinematic) {
  // Setting the value it already has returns before the world is told of a change.
  if (isKinematic_ == kinematic) return;
  isKinematic_ = kinematic;
  SettingsChanged();
}

void Rigidbody::SetDrag(float drag) {
  drag_ = drag;
  SettingsChanged();
}

void Rigidbody::SetAngularDrag(float drag) {
  angularDrag_ = drag;
  SettingsChanged();
}

void Rigidbody::SetConstraints(uint32_t constraints) {
  constraints_ = constraints;
  SettingsChanged();
}

void Rigidbody::SetCenterOfMass(const glm::vec3& local) {
  centerOfMass_ = local;
  automaticCenterOfMass_ = false;
  SettingsChanged();
}

void Rigidbody::ResetCenterOfMass() {
  automaticCenterOfMass_ = true;
  SettingsChanged();
}

btRigidBody* Rigidbody::Bullet() const { return main_ ? main_->Body() : nullptr; }

btRigidBody* Rigidbody::LiveBody() {
  if (!world_) return nullptr;
  // The flush may build the body, so main_ is read only afterwards.
  world_->Flush();
  return main_ ? main_->Body() : nullptr;
}

// A kinematic body's velocities are its own: asked first, they need no look at Bullet's body.
glm::vec3 Rigidbody::Velocity() const {
  const btRigidBody* body = isKinematic_ ? nullptr : Bullet();
  return body ? ToGlm(body->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
  velocity_ = velocity;
  btRigidBody* body = isKinematic_ ? nullptr : Bullet();
  if (!body) return;
  // The factor is applied per axis: with a linear factor of (0, 1, 1), a velocity of (3, 1, 0)
  // reaches Bullet as (0, 1, 0), while velocity_ keeps the full value.
  body->setLinearVelocity(ToBt(velocity) * body->getLinearFactor());
  // Bullet does not move a sleeping body, so without this the new velocity would have no effect
  // until something else woke it.
  body->activate(true);
}

glm::vec3 Rigidbody::AngularVelocity() const {
  const btRigidBody* body = Bullet();
  return body && !isKinematic_ ? ToGlm(body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& velocity) {
  angularVelocity_ = velocity;
  btRigidBody* body = Bullet();
  if (!body || isKinematic_) return;
  body->setAngularVelocity(ToBt(velocity) * body->getAngularFactor());
  body->activate(true);
}

glm::vec3 Rigidbody::Position() const {
  return main_ ? ToGlm(main_->PhysicsPose().getOrigin()) : transform().Position();
}

glm::quat Rigidbody::Rotation() const {
  return main_ ? ToGlm(main_->PhysicsPose().getRotation()) : transform().Rotation();
}

glm::vec3 Rigidbody::WorldCenterOfMass() const {
  // Bullet places a rigid body's origin at its centre of mass, so this can differ from Position().
  return main_ ? ToGlm(main_->Object().getWorldTransform().getOrigin()) : transform().Position();
}

glm::vec3 Rigidbody::ClosestPoint(const glm::vec3& point) {
  if (world_) world_->Flush();
  if (!main_) return transform().Position();
  if (!main_->HasParts()) return WorldCenterOfMass();
  glm::vec3 best(0.0f);
  float bestDistance = std::numeric_limits<float>::infinity();
  for (const physics::ColliderPart& part : main_->Parts()) {
    const btTransform world = main_->PartWorld(part);
    // Each primitive is centred on its own origin, so the point goes into the part's frame and the
    // answer comes back to world space.
    const glm::vec3 local = ToGlm(world.invXform(ToBt(point)));
    const glm::vec3 closest = ToGlm(world * ToBt(part.primitive.ClosestPoint(local)));
    const float distance = glm::distance(closest, point);
    // On a tie the earlier part wins; a part containing the point gives a distance of about 0.
    if (distance < bestDistance) {
      bestDistance = distance;
      best = closest;
    }
  }
  return best;
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) { Push(force, nullptr, mode); }

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& position, ForceMode mode) {
  Push(force, &position, mode);
}

void Rigidbody::Push(const glm::vec3& force, const glm::vec3* at, ForceMode mode) {
  btRigidBody* body = LiveBody();
  if (!body || isKinematic_) return;
  const bool perMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
  // Bullet divides by mass, so the per-mass modes multiply by it first: at mass 2, a
  // VelocityChange of 3 becomes an impulse of 6, which changes the speed by 3.
  const btVector3 amount = ToBt(force) * (perMass ? 1 / body->getInvMass() : 1);
  // Bullet takes the point relative to the centre of mass; a zero arm gives no spin.
  const btVector3 arm = at ? ToBt(*at) - body->getCenterOfMassPosition() : btVector3(0, 0, 0);
  if (mode == ForceMode::Impulse || mode == ForceMode::VelocityChange) body->applyImpulse(amount, arm);
  else body->applyForce(amount, arm);
  body->activate(true);
}

void Rigidbody::AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
  if (radius <= 0 || !LiveBody() || isKinematic_) return;
  const glm::vec3 at = ClosestPoint(position);
  const float distance = glm::distance(at, position);
  if (distance > radius) return;
  const glm::vec3 push = at - (position - glm::vec3(0, upwardsModifier, 0));
  const float length = glm::length(push);
  if (length < 1e-6f) return;
  // The falloff uses the distance to the real explosion point, the direction the lowered one. With
  // force 100, radius 10, the explosion at the origin, the closest point (4, 0, 0) and a modifier
  // of 3, push is (4, 3, 0), its length 5 and the falloff 0.6, giving (48, 36, 0), of size 60.
  AddForceAtPosition(push * (force * (1 - distance / radius) / length), at, mode);
}

void Rigidbody::MovePosition(const glm::vec3& position) {
  if (!world_) {
    transform().SetPosition(position);
    return;
  }
  // Position and rotation have separate flags, so either can be asked for alone; a later call
  // replaces the earlier target.
  move_.position = true;
  world_->movesAsked_ = true;
  move_.to = position;
}

void Rigidbody::MoveRotation(const glm::quat& rotation) {
  if (!world_) {
    transform().SetRotation(rotation);
    return;
  }
  move_.rotation = true;
  world_->movesAsked_ = true;
  move_.turn = glm::normalize(rotation);
}

bool Rigidbody::IsSleeping() const {
  const btRigidBody* body = Bullet();
  return body && body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
  btRigidBody* body = LiveBody();
  if (!body || isKinematic_) return;
  body->setLinearVelocity(btVector3(0, 0, 0));
  body->setAngularVelocity(btVector3(0, 0, 0));
  // Forced, because Bullet's plain setter ignores the request when the body's state is one that
  // disables deactivation.
  body->forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (btRigidBody* body = LiveBody(); body && !isKinematic_) body->activate(true);
}

}  // namespace engine
