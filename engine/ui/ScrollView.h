#pragma once
// A horizontal strip of content seen through this object's rectangle (the viewport). The
// content's RectTransform must hang from the viewport's left edge (anchors and pivot x = 0);
// the scroll view moves it by its anchored x. normalizedPosition 0 shows the content's left
// end, 1 its right end. Dragging moves the content with the finger; components on this object
// that are DragListeners hear when a drag begins and ends. A disabled scroll view does not drag.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine::ui {

class RectTransform;

class ScrollView : public Component {
 public:
  Handle<RectTransform> content;
  float normalizedPosition = 0.0f;

  static void DeclareFields(Fields<ScrollView>& f) {
    f.Add("content", &ScrollView::content);
    f.Add("normalizedPosition", &ScrollView::normalizedPosition);
  }

  void OnEnable() override;
  void OnDisable() override;

  void SetNormalizedPosition(float position);

  // Called by the event system; `deltaX` in canvas units.
  void BeginDrag();
  void Drag(float deltaX);
  void EndDrag();

 private:
  // How far the content can move: its width beyond the viewport's, never negative.
  float Travel() const;
  void Place();
  template <class F>
  void Notify(F&& call);

  bool dragging_ = false;
};

}  // namespace engine::ui
