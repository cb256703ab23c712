/*
 * Keeps the local pose as the stored truth and derives the world pose from it on demand. Setters
 * end in MarkDirty, and world getters call Refresh, which pulls the parent chain up to date first;
 * world-space setters convert through the parent and then use the local setters. Hierarchy changes
 * move the owning pointer between child lists and the scene's roots, and SetParent also carries
 * the pose and active state across. World getters write mutable caches, so even const reads change
 * shared state.
 */
#include "engine/core/Transform.h"

#include <algorithm>


#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace engine {

Transform::~Transform() {
  // Children go before this transform's own object is gone.
  while (!children_.empty()) children_.pop_back();
}

void Transform::MarkDirty() {
  if (dirty_) return;  // a dirty transform's descendants are all dirty already
  dirty_ = true;
  if (childrenDirty_) return;  // and so are the children when none was read since
  for (auto& child : children_) child->transform().MarkDirty();
  childrenDirty_ = true;
}

void Transform::SetLocalPosition(const glm::vec3& p) {
  localPosition_ = p;
  MarkDirty();
}
void Transform::SetLocalRotation(const glm::quat& q) {
  // Rotate multiplies quaternions again and again; normalizing stops the rounding drift from
  // building up.
  localRotation_ = glm::normalize(q);
  MarkDirty();
}
void Transform::SetLocalScale(const glm::vec3& s) {
  localScale_ = s;
  MarkDirty();
}
glm::vec3 Transform::LocalEulerAngles() const { return math::ToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& d) { SetLocalRotation(math::Euler(d)); }

void Transform::Refresh() const {
  // Rotation columns scaled, then the translation: T * R * S without full matrix products.
  const glm::mat3 r = glm::mat3_cast(localRotation_);
  const glm::mat4 local(glm::vec4(r[0] * localScale_.x, 0.0f), glm::vec4(r[1] * localScale_.y, 0.0f),
                        glm::vec4(r[2] * localScale_.z, 0.0f), glm::vec4(localPosition_, 1.0f));
  if (parent_) {
    // This call must come first: it refreshes the parent, so the parent's cached rotation and
    // scale read directly below are current.
    world_ = parent_->LocalToWorld() * local;
    worldRotation_ = parent_->worldRotation_ * localRotation_;
    lossyScale_ = parent_->lossyScale_ * localScale_;
    // Left true, this would make the parent's next MarkDirty skip its children, and this one would
    // keep a stale world pose.
    parent_->childrenDirty_ = false;  // this child is clean now
  } else {
    world_ = local;
    worldRotation_ = localRotation_;
    lossyScale_ = localScale_;
  }
  dirty_ = false;
  inverseDirty_ = true;
}

const glm::mat4& Transform::LocalToWorld() const {
  if (dirty_) Refresh();
  return world_;
}

const glm::mat4& Transform::WorldToLocal() const {
  if (dirty_) Refresh();
  if (inverseDirty_) {
    inverse_ = glm::inverse(world_);
    inverseDirty_ = false;
  }
  return inverse_;
}

glm::vec3 Transform::Position() const { return glm::vec3(LocalToWorld()[3]); }
void Transform::SetPosition(const glm::vec3& p) {
  SetLocalPosition(parent_ ? glm::vec3(parent_->WorldToLocal() * glm::vec4(p, 1.0f)) : p);
}
glm::quat Transform::Rotation() const {
  if (dirty_) Refresh();
  return worldRotation_;
}
void Transform::SetRotation(const glm::quat& q) {
  // Undoes the parent's turn first: under a parent at 90 degrees about Y, a world rotation of 120
  // about Y is stored as 30.
  SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * q : q);
}
glm::vec3 Transform::EulerAngles() const { return math::ToEuler(Rotation()); }
void Transform::SetEulerAngles(const glm::vec3& d) { SetRotation(math::Euler(d)); }
glm::vec3 Transform::LossyScale() const {
  if (dirty_) Refresh();
  return lossyScale_;
}
void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
  SetPosition(p);
  SetRotation(q);
}

glm::vec3 Transform::Forward() const { return Rotation() * math::kForward; }
glm::vec3 Transform::Right() const { return Rotation() * math::kRight; }
glm::vec3 Transform::Up() const { return Rotation() * math::kUp; }
glm::vec3 Transform::TransformPoint(const glm::vec3& p) const { return glm::vec3(LocalToWorld() * glm::vec4(p, 1.0f)); }
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
  return glm::vec3(WorldToLocal() * glm::vec4(p, 1.0f));
}
// Uses rotation alone, so a direction keeps its length under a scaled object, unlike
// TransformPoint.
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const { return Rotation() * d; }
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const { return glm::inverse(Rotation()) * d; }

void Transform::Translate(const glm::vec3& delta, Space space) {
  SetPosition(Position() + (space == Space::Self ? TransformDirection(delta) : delta));
}
void Transform::Rotate(const glm::vec3& eulerDegrees, Space space) {
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (space == Space::Self) SetLocalRotation(localRotation_ * math::Euler(eulerDegrees));
  else SetRotation(math::Euler(eulerDegrees) * Rotation());
}
void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
  const glm::quat q = math::AngleAxis(degrees, axis);
  // Swings the offset from the point: at (1, 0, 0), half a turn about Y around the origin gives
  // (-1, 0, 0).
  SetPosition(point + q * (Position() - point));
  SetRotation(q * Rotation());
}
void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
  const glm::vec3 dir = worldTarget - Position();
  // A target closer than about 1e-6 units gives no usable direction, so the rotation stays as it
  // is.
  if (glm::dot(dir, dir) > 1e-12f) SetRotation(math::LookRotation(dir, worldUp));
}

Transform& Transform::Root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return &children_[static_cast<size_t>(index)]->transform();
}

// An empty path returns this transform. There is no backtracking: if two children are named "a"
// and only the second holds "b", "a/b" gives null.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty() && at) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    const Transform* next = nullptr;
    for (auto& child : at->children_) {
      if (child->Name() == name) {
        next = &child->transform();
        break;
      }
    }
    at = next;
  }
  return const_cast<Transform*>(at);
}

// The walk starts at this transform, so it counts as its own child; SetParent relies on that to
// refuse a move under itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

// A root needs a scene here, so callers first rule out a root without one.
std::vector<std::unique_ptr<GameObject>>& Transform::SiblingList() const {
  if (parent_) return parent_->children_;
  return gameObject().scene_->RootList();
}

int Transform::GetSiblingIndex() const {
  if (!parent_ && !gameObject().scene_) return 0;
  auto& list = SiblingList();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == &gameObject()) return static_cast<int>(i);
  return -1;
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_ && !gameObject().scene_) return;
  auto& list = SiblingList();
  const int from = GetSiblingIndex();
  // The index is the place in the finished list: moving A to 2 in A B C D erases it, leaving B C
  // D, and inserts it to give B C A D.
  const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (from < 0 || from == to) return;
  auto moving = std::move(list[static_cast<size_t>(from)]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + to, std::move(moving));
}

void Transform::SetAsLastSibling() {
  if (!parent_ && !gameObject().scene_) return;
  SetSiblingIndex(static_cast<int>(SiblingList().size()) - 1);
}

GameObject* Transform::AdoptChild(std::unique_ptr<GameObject> child) {
  GameObject* raw = child.get();
  raw->transform_->parent_ = this;
  children_.push_back(std::move(child));
  // With the flag still set MarkDirty would return at once; clearing it lets the mark travel down
  // to the descendants.
  raw->transform_->dirty_ = false;
  raw->transform_->MarkDirty();
  return raw;
}

std::unique_ptr<GameObject> Transform::ReleaseChild(GameObject* child) {
  for (auto it = children_.begin(); it != children_.end(); ++it) {
    if (it->get() == child) {
      // Ownership leaves the slot before the erase, which would otherwise destroy the object. The
      // cached world pose is not marked here; SetParent does that when it attaches the object
      // again.
      auto owned = std::move(*it);
      children_.erase(it);
      owned->transform_->parent_ = nullptr;
      return owned;
    }
  }
  return nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  GameObject& self = gameObject();
  Scene* scene = self.scene_;
  // Refuses a cycle, which would make a subtree own itself, and a move between scenes.
  if (parent && (parent->IsChildOf(*this) || parent->gameObject().scene_ != scene)) {
    Log::Error("SetParent: '" + self.Name() + "' cannot move under '" + parent->gameObject().Name() + "'");
    return;
  }
  if (!parent_ && !scene) {
    Log::Error("SetParent: '" + self.Name() + "' is a detached root and is owned elsewhere");
    return;
  }
  // Read before the release, while the old parent chain still gives the world pose.
  const glm::vec3 position = Position();
  const glm::quat rotation = Rotation();
  const glm::vec3 scale = LossyScale();
  const bool wasActive = self.activeInHierarchy_;

  std::unique_ptr<GameObject> owned;
  if (parent_) {
    owned = parent_->ReleaseChild(&self);
  } else {
    // Only a root gaining a parent gets here, since null to null returned at the top.
    auto& roots = scene->RootList();
    auto it = std::find_if(roots.begin(), roots.end(), [&](auto& r) { return r.get() == &self; });
    owned = std::move(*it);
    roots.erase(it);
  }
  if (parent) {
    parent->AdoptChild(std::move(owned));
  } else {
    scene->RootList().push_back(std::move(owned));
    // The root list knows nothing of transforms, so this branch does the relinking and marking
    // that AdoptChild does for a parent.
    parent_ = nullptr;
    dirty_ = false;
    MarkDirty();
  }
  if (worldPositionStays) {
    SetPosition(position);
    SetRotation(rotation);
    const glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1.0f);
    // Divides per axis: a world scale of 6 under a parent scaled by 2 becomes a local 3.
    SetLocalScale(scale / parentScale);
  }

  // Comes after the move and the pose, so activation code sees the final place. An active object
  // moved from an active parent under an inactive one is deactivated; when its state doesn't
  // change, only the hierarchy flags are refreshed.
  const bool parentActive = !parent || parent->gameObject().activeInHierarchy_;
  const bool nowActive = self.activeSelf_ && parentActive;
  if (!scene || nowActive == wasActive) {
    self.RefreshActiveInHierarchy(parentActive);
  } else if (nowActive) {
    scene->Activate(self);
  } else {
    scene->Deactivate(self);
  }
}

}  // namespace engine
