#pragma once
// A scene object: name, tag, physics layer, active flag, a transform and components.
// Objects live in a scene (or, for templates, in a prototype tree outside any scene, where no
// lifecycle callbacks run). The transform owns the children.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Scene;
class Transform;

class GameObject : public Object {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  void SetLayer(int layer) {
    if (layer != layer_) ++layerChanges_;
    layer_ = layer;
  }
  // How many times any object's layer has changed: systems that mirror layers (physics) look
  // at each object's layer again only when this moved on.
  static uint64_t LayerChanges() { return layerChanges_; }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform& transform() const { return *transform_; }
  // Hierarchy shortcuts (the transform owns the hierarchy).
  int ChildCount() const;
  GameObject* Child(int index) const;
  GameObject* ParentObject() const;
  Scene* GetScene() const { return scene_; }

  template <class T>
  T* AddComponent() {
    // The cast holds because the description for T creates exactly a T.
    return static_cast<T*>(AddComponent(ComponentType::Of<T>()));
  }
  Component* AddComponent(const ComponentType& type);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // Depth first, parents before children, siblings in order, starting with this object.
  // Without includeInactive, objects not active in the hierarchy (and their subtrees) are skipped.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // This object first, then its parent, and so on up to the root.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  // Visits this object and its descendants depth first, parents before children.
  template <class F>
  void ForEachInTree(F&& visit, bool includeInactive = true);

 private:
  friend class Scene;
  friend class Transform;
  friend class Component;

  void RefreshActiveInHierarchy(bool parentActive);
  void AttachComponent(std::unique_ptr<Component> component);

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  static inline uint64_t layerChanges_ = 0;
  bool activeSelf_ = true;
  // Cached result of activeSelf_ combined with the parent's value. It starts true even outside a
  // scene, so code that runs callbacks must check scene_ too.
  bool activeInHierarchy_ = true;
  Scene* scene_ = nullptr;
  // Not owning: it points at the first entry of components_, and stays valid when the vector grows
  // because the component itself does not move.
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
};


// Returns the first match in the order of attachment, or null. The transform comes first, so
// asking for Component itself returns the transform.
template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class F>
void GameObject::ForEachInTree(F&& visit, bool includeInactive) {
  // Inactivity passes down to children, so stopping here loses no active descendant.
  if (!includeInactive && !activeInHierarchy_) return;
  visit(*this);
  // The visitor is passed on as the same object, not forwarded, so its state lasts through the
  // whole walk. ChildCount is read again at each step, so a visitor that adds or removes children
  // alters the walk.
  for (int i = 0; i < ChildCount(); ++i) Child(i)->ForEachInTree(visit, includeInactive);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  // Each child's subtree is searched before the next sibling. With children A and B, a match on a
  // child of A is returned before one on B.
  for (int i = 0; i < ChildCount(); ++i)
    if (T* t = Child(i)->template GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  // The walk is not const, but this visitor only collects pointers and leaves the tree as it is.
  const_cast<GameObject*>(this)->ForEachInTree(
      [&](GameObject& o) {
        for (T* t : o.GetComponents<T>()) out.push_back(t);
      },
      includeInactive);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const GameObject* o = this; o; o = o->ParentObject()) {
    // Skips the object but keeps climbing: from an inactive object under an active parent, the
    // parent's component can still be found.
    if (!includeInactive && !o->activeInHierarchy_) continue;
    if (T* c = o->GetComponent<T>()) return c;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  // Needs an attached component: gameObject_ is still null in the constructor.
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_->GetComponentInParent<T>(includeInactive);
}

template <class T>
bool FieldCodec<Handle<T>>::Read(const nlohmann::json& j, Handle<T>& out, const FieldLoadContext& ctx) {
  // Null clears the handle at once, with no deferred step.
  if (j.is_null()) {
    out.Reset();
    return true;
  }
  // False reports only a wrong JSON type. A path that leads nowhere is reported later through the
  // context, after this call has returned true.
  if (!j.is_string()) return false;
  // The field's address is kept until the deferred step runs, so the field must not move before
  // then. The list codec resizes its vector before reading the elements for this to hold.
  Handle<T>* target = &out;
  const std::string path = j.get<std::string>();
  // Resolved later because the path may name a child that has not been built yet. The context is
  // captured by value, since the list codec passes one that lives only for a single element.
  ctx.Defer([target, path, ctx] {
    Object* found = ResolveChildReference(
        ctx, path,
        [](GameObject& o) -> Object* {
          if constexpr (std::is_same_v<T, GameObject>) return &o;
          else return o.GetComponent<T>();
        },
        std::is_same_v<T, GameObject> ? "GameObject" : "component");
    *target = Handle<T>(static_cast<T*>(found));
  });
  return true;
}

}  // namespace engine

#include "engine/core/Transform.h"
