#pragma once
// Cuts a triangle vertex stream (three vertices per triangle) to an axis-aligned rectangle,
// interpolating colour and texture coordinates along the cut edges. Triangles inside stay as
// they are; the pieces of cut ones are fanned into new triangles.
#include <vector>

#include "engine/ui/UiRect.h"
#include "engine/ui/UiVertex.h"

namespace engine::ui {

class TriangleClipper {
 public:
  static void Clip(std::vector<UiVertex>& stream, const UiRect& rect);
};

}  // namespace engine::ui
