/*
 * Reads the control's mesh as a triangle stream, makes a moved and recoloured copy, and refills
 * the helper with both.
 */
#include "engine/ui/Shadow.h"

#include <vector>

#include "engine/ui/VertexHelper.h"

namespace engine::ui {

REGISTER_COMPONENT(Shadow);

void Shadow::ModifyMesh(VertexHelper& vh) {
  std::vector<UiVertex> stream;
  vh.GetUIVertexStream(stream);
  if (stream.empty()) return;
  // Clamped so that the colours fit in a byte below.
  const glm::vec4 tint = glm::clamp(effectColor, 0.0f, 1.0f);
  std::vector<UiVertex> shadow = stream;
  for (UiVertex& v : shadow) {
    v.position += glm::vec3(effectDistance, 0.0f);
    const float alpha = tint.w * static_cast<float>(v.color.w) / 255.0f;
    // Conversion to bytes truncates, so adding 0.5 rounds: 0.5 becomes 127.5, then 128.
    v.color = glm::u8vec4(glm::vec4(glm::vec3(tint), alpha) * 255.0f + 0.5f);
  }
  // The shadow first, so the control draws over it.
  vh.Clear();
  vh.AddUIVertexTriangleStream(shadow);
  vh.AddUIVertexTriangleStream(stream);
}

}  // namespace engine::ui
