#pragma once
// Implemented by components that want to know when the scroll view on their object starts and
// stops being dragged.
namespace engine::ui {

class DragListener {
 public:
  virtual ~DragListener() = default;
  virtual void OnBeginDrag() {}
  virtual void OnEndDrag() {}
};

}  // namespace engine::ui
