#pragma once
// Turns the horizontal scroll view on its object into a paged list that always comes to rest on
// a whole page: the pages are the children of `uUIGrid`; after a drag the list glides to the
// nearest page, the arrow buttons step a page, and the arrows and the two page marks show where
// the list stands (the arrow towards a missing page is hidden, the mark of the page shown is
// white, the other black).
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/DragListener.h"
#include "engine/ui/Handlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

class UICenterOnChild : public engine::Component, public engine::ui::DragListener {
 public:
  float scrollSpeed = 8;  // lerp factor per second of the glide
  engine::Handle<engine::Transform> uUIGrid;
  engine::Handle<engine::GameObject> ObjRoot;
  engine::Handle<engine::GameObject> ToLeftBtn;
  engine::Handle<engine::GameObject> ToRightBtn;
  engine::Handle<engine::ui::Image> LeftTip;
  engine::Handle<engine::ui::Image> RightTip;

  static void DeclareFields(engine::Fields<UICenterOnChild>& f);
  static void DeclareHandlers(engine::ui::Handlers<UICenterOnChild>& h) {
    h.Add("ToLeft", &UICenterOnChild::ToLeft);
    h.Add("ToRight", &UICenterOnChild::ToRight);
  }

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnBeginDrag() override;
  void OnEndDrag() override;

  void ToLeft();
  void ToRight();
  void SetCurrentPageIndex(int index);
  int GetCurrentPageIndex() const { return currentPage; }
  int GetTotalPages() const { return pageCount; }
  // Shows or hides the arrows and marks; while hidden the list cannot be dragged.
  void ShowObjRoot(bool _show);

 private:
  void InitPageArray();
  void CheckLeftRightBtn();
  void GoTo(int page);

  engine::Handle<engine::ui::ScrollView> scrollRect;
  std::vector<float> pageArray;
  float targetPagePosition = 0;
  bool isDrag = false;
  int pageCount = 0;
  int currentPage = 0;
};
