#pragma once
// Position, rotation and scale of an object, relative to its parent, and the hierarchy itself:
// a transform owns its children's objects, in sibling order.
#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace engine {

class GameObject;

enum class Space { Self, World };

class Transform final : public Component {
 public:
  Transform() = default;
  ~Transform() override;

  const glm::vec3& LocalPosition() const { return localPosition_; }
  void SetLocalPosition(const glm::vec3& p);
  const glm::quat& LocalRotation() const { return localRotation_; }
  void SetLocalRotation(const glm::quat& q);
  const glm::vec3& LocalScale() const { return localScale_; }
  void SetLocalScale(const glm::vec3& s);
  glm::vec3 LocalEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);

  glm::vec3 Position() const;
  void SetPosition(const glm::vec3& p);
  glm::quat Rotation() const;
  void SetRotation(const glm::quat& q);
  glm::vec3 EulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  glm::vec3 LossyScale() const;
  void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);

  glm::vec3 Forward() const;
  glm::vec3 Right() const;
  glm::vec3 Up() const;
  const glm::mat4& LocalToWorld() const;
  const glm::mat4& WorldToLocal() const;
  glm::vec3 TransformPoint(const glm::vec3& p) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
  glm::vec3 TransformDirection(const glm::vec3& d) const;
  glm::vec3 InverseTransformDirection(const glm::vec3& d) const;

  void Translate(const glm::vec3& delta, Space space = Space::Self);
  void Rotate(const glm::vec3& eulerDegrees, Space space = Space::Self);
  void RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
  void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = {0, 1, 0});

  Transform* Parent() const { return parent_; }
  Transform& Root();
  // Moves this object under `parent` (null: to the scene's roots) as its last child. With
  // worldPositionStays the world pose is kept, otherwise the local one.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  // A descendant by path of names, "a/b/c"; the first match in sibling order at each step.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& ancestor) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // Adds an object that is not yet in any hierarchy as the last child; returns it.
  GameObject* AdoptChild(std::unique_ptr<GameObject> child);
  // Takes a child out of this transform's ownership.
  std::unique_ptr<GameObject> ReleaseChild(GameObject* child);

 private:
  friend class GameObject;
  friend class Scene;
  void MarkDirty();
  std::vector<std::unique_ptr<GameObject>>& SiblingList() const;

  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1, 0, 0, 0};
  glm::vec3 localScale_{1.0f};
  Transform* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  // The world pose, worked out on first use after a change (Refresh): the matrix with the
  // rotation and lossy scale beside it, so reading either never walks the parents; the inverse
  // only when asked for (a parent's, to place its children in world space).
  void Refresh() const;
  mutable glm::mat4 world_{1.0f};
  mutable glm::quat worldRotation_{1, 0, 0, 0};
  mutable glm::vec3 lossyScale_{1.0f};
  mutable bool dirty_ = true;
  mutable bool inverseDirty_ = true;
  // Every child is dirty: a move need not visit them (a zombie's model, never read headless).
  mutable bool childrenDirty_ = false;
  mutable glm::mat4 inverse_{1.0f};
};

}  // namespace engine
