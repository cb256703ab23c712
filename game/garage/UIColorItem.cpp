/*
 * Passes a tap on a colour swatch to the garage screen given through SetGarage, and moves the
 * swatch's chosen mark; with no live garage a tap does nothing.
 */
#include "game/garage/UIColorItem.h"

#include "game/garage/UIGarage.h"

REGISTER_COMPONENT(UIColorItem);
REGISTER_UI_HANDLERS(UIColorItem);

void UIColorItem::DeclareFields(engine::Fields<UIColorItem>& f) {
  f.Add("imgColor", &UIColorItem::imgColor);
  f.Add("choose", &UIColorItem::choose);
  f.Add("colorIndex", &UIColorItem::colorIndex);
}

void UIColorItem::SetChoose(bool chosen) {
  if (choose) choose->SetActive(chosen);
}

void UIColorItem::SetGarage(UIGarage* garage) { garage_ = garage; }

void UIColorItem::OnBtnClick() {
  if (UIGarage* garage = garage_.Get()) garage->ColorItemClicked(*this);
}
