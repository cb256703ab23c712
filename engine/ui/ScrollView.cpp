/*
 * Converts a position of 0 to 1 into the content's anchored x, and drags into changes of that
 * position. BeginDrag, Drag and EndDrag share dragging_, so a drag counts only between begin and
 * end, and disabling the view ends one in progress.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/DragListener.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

REGISTER_COMPONENT(ScrollView);

void ScrollView::OnEnable() { Place(); }

void ScrollView::OnDisable() { EndDrag(); }

float ScrollView::Travel() const {
  const auto* viewport = gameObject().GetComponent<RectTransform>();
  if (!content || !viewport) return 0.0f;
  return std::max(0.0f, content->LocalRect().Size().x - viewport->LocalRect().Size().x);
}

void ScrollView::SetNormalizedPosition(float position) {
  normalizedPosition = std::clamp(position, 0.0f, 1.0f);
  Place();
}

void ScrollView::Place() {
  // Content 500 wide in a viewport of 200 has a travel of 300, so position 0.5 puts x at -150.
  if (content) content->anchoredPosition.x = -normalizedPosition * Travel();
}

template <class F>
void ScrollView::Notify(F&& call) {
  for (DragListener* l : gameObject().GetComponents<DragListener>()) call(*l);
}

void ScrollView::BeginDrag() {
  if (dragging_ || !IsActiveAndEnabled()) return;
  dragging_ = true;
  Notify([](DragListener& l) { l.OnBeginDrag(); });
}

void ScrollView::Drag(float deltaX) {
  if (!dragging_) return;
  const float travel = Travel();
  if (travel <= 0.0f) return;
  // Subtracted because moving right reveals what lies to the left: 30 units over a travel of 300
  // lower the position by 0.1.
  SetNormalizedPosition(normalizedPosition - deltaX / travel);
}

void ScrollView::EndDrag() {
  if (!dragging_) return;
  // Cleared before notifying, so a listener calling EndDrag again causes no second round.
  dragging_ = false;
  Notify([](DragListener& l) { l.OnEndDrag(); });
}

}  // namespace engine::ui
