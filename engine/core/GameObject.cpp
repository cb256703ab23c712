/*
 * Builds an object around a transform that is made first, and keeps its own active flag apart from
 * the one combined with its ancestors. A change of the combined flag goes to the scene when there
 * is one; outside a scene the flags are simply recomputed down the tree.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {
  auto t = ComponentType::Of<Transform>().Create();
  // A borrowed pointer: components_ owns the transform.
  transform_ = static_cast<Transform*>(t.get());
  t->gameObject_ = this;
  t->transform_ = transform_;
  components_.push_back(std::move(t));
}

GameObject::~GameObject() {
  // Later components first; the transform (and with it the children) last.
  while (!components_.empty()) components_.pop_back();
}

Component* GameObject::AddComponent(const ComponentType& type) {
  auto c = type.Create();
  Component* raw = c.get();
  AttachComponent(std::move(c));
  // Runs after attaching, so the component already has its object and transform when it wakes.
  if (scene_ && activeInHierarchy_) scene_->AwakeAndEnable(*raw);
  return raw;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
  component->gameObject_ = this;
  component->transform_ = transform_;
  components_.push_back(std::move(component));
}

int GameObject::ChildCount() const { return transform_->ChildCount(); }
GameObject* GameObject::Child(int index) const {
  Transform* t = transform_->GetChild(index);
  return t ? &t->gameObject() : nullptr;
}
GameObject* GameObject::ParentObject() const {
  Transform* p = transform_->Parent();
  return p ? &p->gameObject() : nullptr;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  const Transform* parent = transform_->Parent();
  const bool parentActive = !parent || parent->gameObject().activeInHierarchy_;
  const bool nowActive = active && parentActive;
  // Under an inactive parent only the object's own flag changes, and nothing else runs.
  if (nowActive == activeInHierarchy_) return;
  if (!scene_) {
    RefreshActiveInHierarchy(parentActive);
  } else if (nowActive) {
    scene_->Activate(*this);
  } else {
    scene_->Deactivate(*this);
  }
}

void GameObject::RefreshActiveInHierarchy(bool parentActive) {
  activeInHierarchy_ = activeSelf_ && parentActive;
  // A child switched off itself stays inactive when its parent comes back.
  for (auto& child : transform_->children_) child->RefreshActiveInHierarchy(activeInHierarchy_);
}

}  // namespace engine
