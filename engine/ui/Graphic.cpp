#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/MeshModifier.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"

namespace engine::ui {

glm::u8vec4 Graphic::DrawnColor8() const { return glm::u8vec4(glm::clamp(DrawnColor(), 0.0f, 1.0f) * 255.0f + 0.5f); }

void Graphic::BuildMesh(VertexHelper& vh) {
  vh.Clear();
  const auto* rect = gameObject().GetComponent<RectTransform>();
  if (!rect) return;
  PopulateMesh(vh, rect->LocalRect());
  for (MeshModifier* modifier : gameObject().GetComponents<MeshModifier>()) {
    const auto* component = dynamic_cast<const Component*>(modifier);
    if (!component || component->IsActiveAndEnabled()) modifier->ModifyMesh(vh);
  }
}

}  // namespace engine::ui
