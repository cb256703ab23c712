/*
 * Builds a graphic's mesh and tells registered owners when its material changes.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/MeshModifier.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"

namespace engine::ui {

// Adding 0.5 rounds instead of truncating: 0.78 becomes 199, not 198.
glm::u8vec4 Graphic::DrawnColor8() const { return glm::u8vec4(glm::clamp(DrawnColor(), 0.0f, 1.0f) * 255.0f + 0.5f); }

void Graphic::BuildMesh(VertexHelper& vh) {
  vh.Clear();
  const auto* rect = gameObject().GetComponent<RectTransform>();
  // Leaves the helper empty and the dirty flag untouched.
  if (!rect) return;
  PopulateMesh(vh, rect->LocalRect());
  // Each modifier works on the result of those before it, so component order matters. One that is
  // not a Component cannot be disabled and runs regardless.
  for (MeshModifier* modifier : gameObject().GetComponents<MeshModifier>()) {
    const auto* component = dynamic_cast<const Component*>(modifier);
    if (!component || component->IsActiveAndEnabled()) modifier->ModifyMesh(vh);
  }
  verticesDirty_ = false;
}

void Graphic::RegisterDirtyMaterialCallback(const void* owner, std::function<void()> callback) {
  // Registering again replaces the owner's earlier callback; the owner pointer serves only as a
  // key.
  UnregisterDirtyMaterialCallback(owner);
  materialCallbacks_.emplace_back(owner, std::move(callback));
}

void Graphic::UnregisterDirtyMaterialCallback(const void* owner) {
  std::erase_if(materialCallbacks_, [owner](const auto& entry) { return entry.first == owner; });
}

void Graphic::NotifyMaterialChanged() {
  // A copy: a callback may register or unregister.
  const auto callbacks = materialCallbacks_;
  for (const auto& entry : callbacks) entry.second();
}

}  // namespace engine::ui
