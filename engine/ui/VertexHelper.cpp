/*
 * Collects a control's vertices and the indices that join them into triangles. Indices are checked
 * when a triangle is added, and vertices are removed only by Clear, which empties both lists, so
 * stored indices stay valid for GetUIVertexStream.
 */
#include "engine/ui/VertexHelper.h"

namespace engine::ui {

void VertexHelper::PopulateUIVertex(UiVertex& vertex, int index) const {
  vertex = index >= 0 && index < CurrentVertCount() ? vertices_[static_cast<size_t>(index)] : UiVertex{};
}

void VertexHelper::SetUIVertex(const UiVertex& vertex, int index) {
  if (index >= 0 && index < CurrentVertCount()) vertices_[static_cast<size_t>(index)] = vertex;
}

void VertexHelper::AddTriangle(int a, int b, int c) {
  const int n = CurrentVertCount();
  // All three corners are checked before anything is stored, so the index list grows by whole
  // triangles only.
  for (int i : {a, b, c})
    if (i < 0 || i >= n) return;
  indices_.insert(indices_.end(), {static_cast<uint32_t>(a), static_cast<uint32_t>(b), static_cast<uint32_t>(c)});
}

void VertexHelper::AddUIVertexQuad(const std::array<UiVertex, 4>& quad) {
  const int first = CurrentVertCount();
  for (const UiVertex& v : quad) AddVert(v);
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first + 2, first + 3, first);
}

void VertexHelper::AddRect(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, glm::u8vec4 color) {
  AddUIVertexQuad({UiVertex{{min.x, max.y, 0}, color, {uvMin.x, uvMax.y}}, UiVertex{{max.x, max.y, 0}, color, uvMax},
                   UiVertex{{max.x, min.y, 0}, color, {uvMax.x, uvMin.y}}, UiVertex{{min.x, min.y, 0}, color, uvMin}});
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UiVertex>& stream) {
  for (size_t i = 0; i + 2 < stream.size(); i += 3) {
    // Corners are not shared here: a quad that went out as a stream comes back as six vertices,
    // not four, and the 4k corner numbering no longer applies.
    const int first = CurrentVertCount();
    for (size_t k = 0; k < 3; ++k) AddVert(stream[i + k]);
    AddTriangle(first, first + 1, first + 2);
  }
}

void VertexHelper::GetUIVertexStream(std::vector<UiVertex>& stream) const {
  // The stream holds copies, so changes to it reach the mesh only when it is added back, after
  // Clear if it is to replace the old triangles.
  stream.clear();
  stream.reserve(indices_.size());
  for (uint32_t i : indices_) stream.push_back(vertices_[i]);
}

void VertexHelper::Clear() {
  vertices_.clear();
  indices_.clear();
}

}  // namespace engine::ui
