/*
 * Shows the state of one car type in the list and passes taps on. The item sets its lock mark,
 * selection marks and picture colour as told, and leaves the reaction to a tap to the UIGarage
 * given through SetGarage. Until that is set, a tap only plays the click sound.
 */
#include "game/garage/UICarItem.h"

#include "game/garage/UIGarage.h"
#include "game/sound/AudioManager.h"

REGISTER_COMPONENT(UICarItem);
REGISTER_UI_HANDLERS(UICarItem);

namespace {

void SetShown(engine::GameObject* object, bool show) {
  if (object) object->SetActive(show);
}

}  // namespace

void UICarItem::DeclareFields(engine::Fields<UICarItem>& f) {
  f.Add("imgCar", &UICarItem::imgCar);
  f.Add("chooseBg", &UICarItem::chooseBg);
  f.Add("choose", &UICarItem::choose);
  f.Add("lockObj", &UICarItem::lockObj);
  f.Add("carIndex", &UICarItem::carIndex);
  f.Add("carType", &UICarItem::carType);
}

void UICarItem::SetIsLock(bool _isLock) {
  // Kept apart from the mark, so IsLock answers even when no lock object is assigned.
  isLock = _isLock;
  SetShown(lockObj.Get(), _isLock);
}

void UICarItem::SetChoose(bool chosen) {
  SetShown(choose.Get(), chosen);
  SetShown(chooseBg.Get(), chosen);
}

void UICarItem::ShowColor(const glm::vec4& color) {
  if (imgCar) imgCar->color = color;
}

void UICarItem::SetGarage(UIGarage* garage) { garage_ = garage; }

void UICarItem::OnBtnClick() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayBtnClick();
  if (UIGarage* garage = garage_.Get()) garage->CarItemClicked(*this);
}
