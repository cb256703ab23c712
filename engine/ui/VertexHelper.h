#pragma once
// The mesh of one control while it is built: vertices and triangles. Controls add their
// rectangles as quads whose corners come in the order top-left, top-right, bottom-right,
// bottom-left (vertices 4k .. 4k+3), each quad split into the triangles (0, 1, 2) and (2, 3, 0).
// So a text's triangle vertex stream holds six vertices per glyph:
//   top-left, top-right, bottom-right, bottom-right, bottom-left, top-left
// and its vertex list four: vertex 4k + 3 is the bottom-left corner of glyph k, vertex 4k + 2
// its bottom-right corner. Mesh modifiers (MeshModifier.h) read and change a control's helper
// before it is drawn.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/ui/UiVertex.h"

namespace engine::ui {

class VertexHelper {
 public:
  int CurrentVertCount() const { return static_cast<int>(vertices_.size()); }

  // Out-of-range indices read a default vertex and write nothing.
  void PopulateUIVertex(UiVertex& vertex, int index) const;
  void SetUIVertex(const UiVertex& vertex, int index);

  void AddVert(const UiVertex& vertex) { vertices_.push_back(vertex); }
  // Indices into the vertex list; a triangle naming a missing vertex is ignored.
  void AddTriangle(int a, int b, int c);
  // Corners in the order top-left, top-right, bottom-right, bottom-left.
  void AddUIVertexQuad(const std::array<UiVertex, 4>& quad);
  // An axis-aligned quad from `min` to `max` sampling uvMin .. uvMax, in the order above.
  void AddRect(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, glm::u8vec4 color);
  // Every three vertices make a triangle.
  void AddUIVertexTriangleStream(const std::vector<UiVertex>& stream);

  // One vertex per triangle corner, in triangle order (replaces what `stream` held).
  void GetUIVertexStream(std::vector<UiVertex>& stream) const;
  void Clear();

 private:
  std::vector<UiVertex> vertices_;
  std::vector<uint32_t> indices_;
};

}  // namespace engine::ui
