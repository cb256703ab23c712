#pragma once
// Something a canvas draws in its object's RectTransform: a colour with alpha, and whether it
// takes pointer input (raycastTarget). A Button on the same object multiplies the colour by its
// current state tint. Each frame the canvas asks every visible graphic for its mesh
// (BuildMesh): the graphic fills a VertexHelper in its rect's space, then the MeshModifiers on
// its object may change it.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

namespace engine {
class Texture;
}

namespace engine::ui {

class RectTransform;
class VertexHelper;

class Graphic : public Component {
 public:
  glm::vec4 color{1.0f};
  bool raycastTarget = true;

  glm::vec4 Tint() const { return tint_; }
  void SetTint(glm::vec4 tint) { tint_ = tint; }
  glm::vec4 DrawnColor() const { return color * tint_; }
  glm::u8vec4 DrawnColor8() const;

  // Clears `vh` and fills it with this graphic's mesh, modifiers applied. Nothing without a
  // RectTransform.
  void BuildMesh(VertexHelper& vh);
  // The texture the mesh samples; null samples plain white.
  virtual std::shared_ptr<const Texture> MainTexture() const { return nullptr; }

  // Asks for the mesh to be made afresh at its next build (a text lays its glyphs out again
  // even though nothing it depends on changed); the build clears the mark.
  void SetVerticesDirty() { verticesDirty_ = true; }
  bool VerticesDirty() const { return verticesDirty_; }
  // `callback` runs whenever the texture the mesh samples changes (for a text: another font, or
  // its font texture starting over empty). One callback per owner: registering again replaces it.
  void RegisterDirtyMaterialCallback(const void* owner, std::function<void()> callback);
  void UnregisterDirtyMaterialCallback(const void* owner);

 protected:
  template <class T>
  static void DeclareGraphicFields(Fields<T>& f) {
    f.Add("color", static_cast<glm::vec4 T::*>(&T::color));
    f.Add("raycastTarget", static_cast<bool T::*>(&T::raycastTarget));
  }
  // Adds this graphic's own vertices for its rect `rect` (in its own space).
  virtual void PopulateMesh(VertexHelper& vh, const UiRect& rect) = 0;
  void NotifyMaterialChanged();

 private:
  glm::vec4 tint_{1.0f};
  bool verticesDirty_ = false;
  std::vector<std::pair<const void*, std::function<void()>>> materialCallbacks_;
};

}  // namespace engine::ui
