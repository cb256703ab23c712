#pragma once
// One car type in the garage's car list: its picture in the colour last chosen for it (black
// while the type is locked), the lock mark, and the two marks of the selected item. A tap (or
// the lottery's highlight) previews the type and, when unlocked, makes it the player's car.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Handlers.h"
#include "engine/ui/Image.h"

class UIGarage;

class UICarItem : public engine::Component {
 public:
  engine::Handle<engine::ui::Image> imgCar;
  engine::Handle<engine::GameObject> chooseBg;
  engine::Handle<engine::GameObject> choose;
  engine::Handle<engine::GameObject> lockObj;
  int carIndex = 0;
  std::string carType;

  static void DeclareFields(engine::Fields<UICarItem>& f);
  static void DeclareHandlers(engine::ui::Handlers<UICarItem>& h) { h.Add("OnCarItemClick", &UICarItem::OnBtnClick); }

  bool IsLock() const { return isLock; }
  void SetIsLock(bool _isLock);
  void SetChoose(bool chosen);
  // The picture takes `color` (the variant's colour, or black for a locked type).
  void ShowColor(const glm::vec4& color);
  void SetGarage(UIGarage* garage);
  void OnBtnClick();

 private:
  bool isLock = true;
  engine::Handle<UIGarage> garage_;
};
