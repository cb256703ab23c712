/*
 * Snaps a scroll view to whole pages by steering it towards a target position. GoTo sets the
 * current page, the target and the marks, whether the request comes from an arrow, a finished drag
 * or a caller. Update then glides towards that target each frame unless a drag is on. Awake and
 * OnEnable work out the page positions, which GoTo needs to find its target.
 */
#include "game/garage/UICenterOnChild.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/PageSnap.h"

REGISTER_COMPONENT(UICenterOnChild);
REGISTER_UI_HANDLERS(UICenterOnChild);

namespace {

const glm::vec4 kShownMark{1, 1, 1, 1};
const glm::vec4 kOtherMark{0, 0, 0, 1};

void SetShown(engine::GameObject* object, bool show) {
  if (object) object->SetActive(show);
}

void SetMark(const engine::Handle<engine::ui::Image>& mark, const glm::vec4& color) {
  if (mark) mark->color = color;
}

}  // namespace

void UICenterOnChild::DeclareFields(engine::Fields<UICenterOnChild>& f) {
  f.Add("scrollSpeed", &UICenterOnChild::scrollSpeed);
  f.Add("uUIGrid", &UICenterOnChild::uUIGrid);
  f.Add("ObjRoot", &UICenterOnChild::ObjRoot);
  f.Add("ToLeftBtn", &UICenterOnChild::ToLeftBtn);
  f.Add("ToRightBtn", &UICenterOnChild::ToRightBtn);
  f.Add("LeftTip", &UICenterOnChild::LeftTip);
  f.Add("RightTip", &UICenterOnChild::RightTip);
}

void UICenterOnChild::Awake() {
  scrollRect = gameObject().GetComponent<engine::ui::ScrollView>();
  InitPageArray();
}

void UICenterOnChild::OnEnable() {
  // Counted again on each enable, since pages may have been added or removed while the list was
  // off.
  InitPageArray();
  CheckLeftRightBtn();
}

void UICenterOnChild::InitPageArray() {
  pageCount = uUIGrid ? uUIGrid->ChildCount() : 0;
  pageArray = engine::ui::PageSnap::Positions(pageCount);
}

void UICenterOnChild::Update() {
  engine::ui::ScrollView* scroll = scrollRect.Get();
  // During a drag the glide would pull against the player's finger.
  if (isDrag || !scroll) return;
  scroll->SetNormalizedPosition(
      engine::ui::PageSnap::Glide(scroll->normalizedPosition, targetPagePosition, scrollSpeed, engine::Time::DeltaTime()));
}

void UICenterOnChild::OnBeginDrag() { isDrag = true; }

void UICenterOnChild::OnEndDrag() {
  isDrag = false;
  // Without a scroll view the target stands in for the position, so the list settles on the page
  // it was heading for.
  const float at = scrollRect ? scrollRect->normalizedPosition : targetPagePosition;
  GoTo(engine::ui::PageSnap::NearestPage(pageArray, at));
}

void UICenterOnChild::ToLeft() {
  if (currentPage > 0) GoTo(currentPage - 1);
}

void UICenterOnChild::ToRight() {
  // With no pages the limit is -1, so nothing happens.
  if (currentPage < pageCount - 1) GoTo(currentPage + 1);
}

void UICenterOnChild::SetCurrentPageIndex(int index) { GoTo(index); }

void UICenterOnChild::GoTo(int page) {
  currentPage = page;
  // A page without a position leaves the old target in place.
  if (page >= 0 && page < static_cast<int>(pageArray.size())) targetPagePosition = pageArray[static_cast<size_t>(page)];
  CheckLeftRightBtn();
}

void UICenterOnChild::ShowObjRoot(bool _show) {
  SetShown(ObjRoot.Get(), _show);
  if (scrollRect) scrollRect->SetEnabled(_show);
}

void UICenterOnChild::CheckLeftRightBtn() {
  if (currentPage == 0) {
    SetShown(ToLeftBtn.Get(), false);
    SetShown(ToRightBtn.Get(), true);
    SetMark(LeftTip, kShownMark);
    SetMark(RightTip, kOtherMark);
  } else if (currentPage == pageCount - 1) {
    SetShown(ToLeftBtn.Get(), true);
    SetShown(ToRightBtn.Get(), false);
    SetMark(LeftTip, kOtherMark);
    SetMark(RightTip, kShownMark);
  }
}
