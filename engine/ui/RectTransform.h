#pragma once
// Where a control sits inside its parent's rectangle. The anchors are fractions of the parent
// rectangle (min and max corners); the pivot is a fraction of this rectangle; the anchored
// position moves the pivot away from the anchor point; sizeDelta is the size beyond the span
// of the anchors (with both anchors equal it is the size itself). The object's local scale
// (x, y) and rotation (about the screen's depth axis) turn and scale the rectangle about its
// pivot, and everything under it with it.
//
// The parent rectangle is the nearest ancestor's RectTransform, or the canvas for an object
// without one above it. A canvas object's own rectangle is the whole canvas.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

namespace engine::ui {

class Canvas;

class RectTransform : public Component {
 public:
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchoredPosition{0.0f};
  glm::vec2 sizeDelta{100.0f};

  static void DeclareFields(Fields<RectTransform>& f) {
    f.Add("anchorMin", &RectTransform::anchorMin);
    f.Add("anchorMax", &RectTransform::anchorMax);
    f.Add("pivot", &RectTransform::pivot);
    f.Add("anchoredPosition", &RectTransform::anchoredPosition);
    f.Add("sizeDelta", &RectTransform::sizeDelta);
  }

  // The rectangle of this control inside `parent`, before its own scale and rotation.
  UiRect RectIn(const UiRect& parent) const;
  // This control's rectangle in its own space (where its mesh is built and its children are
  // laid out).
  UiRect LocalRect() const;
  // From this control's space to canvas units (a 2-D affine matrix).
  glm::mat3 LocalToCanvas() const;
  // The canvas-unit bounds of this control's rectangle.
  UiRect CanvasRect() const;
  // The same in screen pixels.
  UiRect ScreenRect() const;
  // Whether a screen point (pixels, origin bottom-left) is inside the turned and scaled rect.
  bool ContainsScreenPoint(glm::vec2 screen) const;
  Canvas* FindCanvas() const;

  // A control's rectangle and its matrix to the canvas, worked out once for many children.
  struct ChildSpace {
    const RectTransform* parent = nullptr;
    UiRect rect;
    glm::mat3 toCanvas{1.0f};
  };
  ChildSpace SpaceOfChildren() const;
  // CanvasRect(), to the last bit, with the parent rectangle's part taken from `space` when
  // `space` is this control's parent rectangle's (worked out afresh otherwise).
  UiRect CanvasRect(const ChildSpace& space) const;

 private:
  // The nearest ancestor's RectTransform, or null when the canvas is the parent rectangle.
  const RectTransform* ParentRectTransform() const;
  bool IsCanvasRoot() const;
  glm::mat3 LocalToParent(const UiRect& local) const;
  float ScreenScale() const;
};

}  // namespace engine::ui
