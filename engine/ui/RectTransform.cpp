/*
 * Works out control rectangles and matrices by walking up the object tree on each call, with
 * nothing cached. LocalRect resolves the parent's rectangle first and then applies the anchors
 * through RectIn; LocalToCanvas chains each level's turn and scale in the same recursive way.
 * Bounds and hit tests build on those two. SpaceOfChildren lets a caller do the parent's walk once
 * and reuse it for many children.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

REGISTER_COMPONENT(RectTransform);

namespace {

glm::vec2 Apply(const glm::mat3& m, glm::vec2 p) { return glm::vec2(m * glm::vec3(p, 1.0f)); }

glm::mat3 Translation(glm::vec2 t) {
  glm::mat3 m(1.0f);
  m[2] = glm::vec3(t, 1.0f);
  return m;
}

// The canvas-unit bounds of `r` carried by `m`.
UiRect Bounds(const UiRect& r, const glm::mat3& m) {
  UiRect out{glm::vec2(std::numeric_limits<float>::max()), glm::vec2(std::numeric_limits<float>::lowest())};
  // All four corners are carried over, since after a rotation any of them can be the outermost.
  for (glm::vec2 corner : {r.min, r.max, glm::vec2(r.min.x, r.max.y), glm::vec2(r.max.x, r.min.y)}) {
    const glm::vec2 p = Apply(m, corner);
    out.min = glm::min(out.min, p);
    out.max = glm::max(out.max, p);
  }
  return out;
}

}  // namespace

UiRect RectTransform::RectIn(const UiRect& parent) const {
  const glm::vec2 span = parent.Size();
  const glm::vec2 lo = parent.min + anchorMin * span;
  const glm::vec2 hi = parent.min + anchorMax * span;
  // In a parent from 0 to 800 with anchors 0 and 1, pivot 0.5, no offset and sizeDelta -20, the
  // size is 780 and the rectangle runs from 10 to 790.
  const glm::vec2 size = (hi - lo) + sizeDelta;
  const glm::vec2 pivotPoint = lo + (hi - lo) * pivot + anchoredPosition;
  const glm::vec2 min = pivotPoint - size * pivot;
  return {min, min + size};
}

bool RectTransform::IsCanvasRoot() const { return gameObject().GetComponent<Canvas>() != nullptr; }

const RectTransform* RectTransform::ParentRectTransform() const {
  for (Transform* p = transform().Parent(); p; p = p->Parent()) {
    // The RectTransform is looked for before the canvas, so a canvas object that has one is
    // returned as the parent; ancestors with neither are skipped.
    if (auto* rt = p->gameObject().GetComponent<RectTransform>()) return rt;
    if (p->gameObject().GetComponent<Canvas>()) return nullptr;
  }
  return nullptr;
}

UiRect RectTransform::LocalRect() const {
  if (IsCanvasRoot()) return gameObject().GetComponent<Canvas>()->Rect();
  if (const RectTransform* parent = ParentRectTransform()) return RectIn(parent->LocalRect());
  const Canvas* canvas = FindCanvas();
  return RectIn(canvas ? canvas->Rect() : UiRect{});
}

glm::mat3 RectTransform::LocalToParent(const UiRect& r) const {
  const glm::vec2 pivotPoint = r.min + r.Size() * pivot;
  const glm::mat3 rotation = glm::mat3_cast(transform().LocalRotation());
  const glm::vec2 scale(transform().LocalScale());
  glm::mat3 turnAndScale(1.0f);
  turnAndScale[0] = glm::vec3(glm::vec2(rotation[0]) * scale.x, 0.0f);
  turnAndScale[1] = glm::vec3(glm::vec2(rotation[1]) * scale.y, 0.0f);
  // Read from the right: the pivot goes to the origin, the rectangle is scaled and turned there,
  // and the pivot goes back, so it stays fixed.
  return Translation(pivotPoint) * turnAndScale * Translation(-pivotPoint);
}

glm::mat3 RectTransform::LocalToCanvas() const {
  if (IsCanvasRoot()) return glm::mat3(1.0f);
  const RectTransform* parent = ParentRectTransform();
  return (parent ? parent->LocalToCanvas() : glm::mat3(1.0f)) * LocalToParent(LocalRect());
}

UiRect RectTransform::CanvasRect() const { return Bounds(LocalRect(), LocalToCanvas()); }

RectTransform::ChildSpace RectTransform::SpaceOfChildren() const { return {this, LocalRect(), LocalToCanvas()}; }

UiRect RectTransform::CanvasRect(const ChildSpace& space) const {
  // A space belonging to another parent would place this control wrongly, so such a call falls
  // back to the full walk.
  if (!space.parent || IsCanvasRoot() || ParentRectTransform() != space.parent) return CanvasRect();
  const UiRect r = RectIn(space.rect);
  return Bounds(r, space.toCanvas * LocalToParent(r));
}

float RectTransform::ScreenScale() const {
  const Canvas* canvas = FindCanvas();
  return canvas ? canvas->ScaleFactor() : 1.0f;
}

UiRect RectTransform::ScreenRect() const {
  const UiRect r = CanvasRect();
  const float s = ScreenScale();
  return {r.min * s, r.max * s};
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen) const {
  const glm::mat3 toCanvas = LocalToCanvas();
  if (std::abs(glm::determinant(toCanvas)) < 1e-12f) return false;  // scaled to nothing
  // The point is carried back into the control's own space, where the rectangle is unturned, so a
  // rotated control is hit by its true shape and not by its bounds.
  return LocalRect().Contains(Apply(glm::inverse(toCanvas), screen / ScreenScale()));
}

Canvas* RectTransform::FindCanvas() const { return gameObject().GetComponentInParent<Canvas>(); }

}  // namespace engine::ui
