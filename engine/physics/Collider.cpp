/*
 * Keeps a collider's registration with the scene's PhysicsWorld in line with its enabled state and
 * passes shape changes on to it. While world_ is null, the setters only store their values.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::~Collider() {
  if (world_) world_->RemoveCollider(*this);
}

void Collider::SetCenter(const glm::vec3& center) {
  center_ = center;
  ShapeChanged();
}

void Collider::SetTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  ShapeChanged();
}

void Collider::ShapeChanged() {
  if (world_) world_->ColliderChanged(*this);
}

Rigidbody* Collider::AttachedRigidbody() {
  if (!world_) return nullptr;
  // attached_ is kept by the world, so pending changes are worked through before it is read.
  world_->Flush();
  return attached_;
}

glm::vec3 Collider::WorldCenter() const { return transform().TransformPoint(center_); }

glm::quat Collider::WorldRotation() const { return transform().Rotation(); }

void Collider::OnEnable() {
  if (Scene* scene = GetScene()) scene->System<PhysicsWorld>().AddCollider(*this);
}

void Collider::OnDisable() {
  if (world_) world_->RemoveCollider(*this);
}

}  // namespace engine
