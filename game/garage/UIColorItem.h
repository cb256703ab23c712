#pragma once
// One colour swatch of the selected car type: swatch i stands for the type's variant i. A tap
// (or the colour lottery's highlight) makes that colour the player's car.
#include "engine/core/Component.h"
#include "engine/ui/Handlers.h"
#include "engine/ui/Image.h"

class UIGarage;

class UIColorItem : public engine::Component {
 public:
  engine::Handle<engine::ui::Image> imgColor;
  engine::Handle<engine::GameObject> choose;
  int colorIndex = 0;

  static void DeclareFields(engine::Fields<UIColorItem>& f);
  static void DeclareHandlers(engine::ui::Handlers<UIColorItem>& h) { h.Add("OnColorItemClick", &UIColorItem::OnBtnClick); }

  void SetColorIndex(int _colorIndex) { colorIndex = _colorIndex; }
  void SetChoose(bool chosen);
  void SetGarage(UIGarage* garage);
  void OnBtnClick();

 private:
  engine::Handle<UIGarage> garage_;
};
