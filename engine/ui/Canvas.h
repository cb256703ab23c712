#pragma once
// The root of an on-screen layout, drawn over the 3-D view by the camera that sees its
// object's layer (the UI camera: a camera whose culling mask is the "UI" layer, with a higher
// depth and a depth-only clear). Layouts are written in reference pixels (1080 x 1920 by
// default) and scaled uniformly to fit the screen: the canvas keeps the reference size along
// the limiting screen axis and grows along the other, so a tall phone gets a taller canvas and
// a landscape window a wider one, never a squashed one. Canvas units have their origin at the
// bottom-left corner, y up, like screen pixels.
//
// The canvas draws its whole tree itself, in tree order (CanvasBatcher.h), in screen space:
// whatever the camera's projection, a canvas covers the screen. Canvases with a higher
// sortOrder draw over and take input before lower ones; a canvas inside another canvas is
// drawn and hit as part of its parent's tree.
#include <map>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialSlot.h"
#include "engine/render/Mesh.h"
#include "engine/ui/CanvasBatch.h"
#include "engine/ui/CanvasBatcher.h"
#include "engine/ui/UiRect.h"

namespace engine::ui {

class Canvas : public Drawable {
 public:
  glm::vec2 referenceResolution{1080.0f, 1920.0f};
  int sortOrder = 0;
  MaterialSlot material{"Materials/UI"};

  static void DeclareFields(Fields<Canvas>& f) {
    f.Add("referenceResolution", &Canvas::referenceResolution);
    f.Add("sortOrder", &Canvas::sortOrder);
    f.Add("material", &Canvas::material);
  }

  // Screen pixels per canvas unit for a screen of `screen` pixels.
  static float ScaleFor(glm::vec2 screen, glm::vec2 reference);
  float ScaleFactor() const;
  // The whole canvas in canvas units, for the current screen size.
  UiRect Rect() const;
  // False for a canvas inside another one.
  bool IsRootCanvas() const;

  void Collect(RenderQueue& queue, const CameraView& view) override;

 private:
  const Material* MaterialFor(const std::shared_ptr<const Texture>& texture, const Material& base);

  struct TexturedMaterial {
    std::shared_ptr<const Texture> texture;  // kept alive while the material samples it
    std::unique_ptr<Material> material;
    bool used = false;
  };

  CanvasBatcher batcher_;
  std::vector<CanvasBatch> batches_;
  std::vector<std::unique_ptr<Mesh>> meshes_;
  std::map<const Texture*, TexturedMaterial> materials_;
};

}  // namespace engine::ui
