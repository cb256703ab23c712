#pragma once
// A line through `points` drawn as a flat ribbon of `width` that always faces the camera: drift
// trails, aiming guides, paths. Points are in world space, or in the object's space when
// useWorldSpace is off; `loop` joins the last point back to the first.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Drawable.h"
#include "engine/render/MaterialSlot.h"
#include "engine/render/Mesh.h"

namespace engine {

class LineRenderer : public Drawable {
 public:
  std::vector<glm::vec3> points;
  float width = 0.1f;
  glm::vec4 color{1.0f};
  bool useWorldSpace = true;
  bool loop = false;
  MaterialSlot material{"Materials/Line"};

  static void DeclareFields(Fields<LineRenderer>& f);
  void Collect(RenderQueue& queue, const CameraView& view) override;

 private:
  std::vector<glm::vec3> WorldPoints() const;

  Mesh ribbon_;  // rebuilt for each camera, since it turns to face it
};

}  // namespace engine
