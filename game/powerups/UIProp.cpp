/*
 * Keeps the prop buttons in step with the stored counts and unlock flags, and plays the animations
 * that point at a button. Global holds the stored state, while the car's charge comes in through
 * LoadPropProcess. A reveal starts in TapCheck and runs as a chain of tween callbacks, from
 * StartFlight through the growth and Fly to PointArrowAt, with the free uses granted by a separate
 * delay. The flying picture is one shared object, so StartFlight resets its place, scale and icon
 * before a flight.
 */
#include "game/powerups/UIProp.h"

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/powerups/UIPropItem.h"
#include "game/session/Global.h"
#include "game/sound/AudioManager.h"

REGISTER_COMPONENT(UIProp);

namespace {

using engine::ui::RectTransform;

RectTransform* Rect(engine::GameObject* object) { return object ? object->GetComponent<RectTransform>() : nullptr; }

// A control's place in its parent (its anchored position, as a 3-vector with z = 0).
glm::vec3 PlaceOf(engine::GameObject* object) {
  const RectTransform* rect = Rect(object);
  return rect ? glm::vec3(rect->anchoredPosition, 0) : glm::vec3(0);
}

void SetPlace(engine::GameObject* object, const glm::vec3& place) {
  if (RectTransform* rect = Rect(object)) rect->anchoredPosition = glm::vec2(place);
}

// Takes a pointer to an AudioManager method and calls it on the current instance; without one the
// sound is skipped.
template <class Play>
void Sound(Play play) {
  if (AudioManager* audio = AudioManager::Instance()) (audio->*play)();
}

}  // namespace

void UIProp::DeclareFields(engine::Fields<UIProp>& f) {
  f.Add("PropItems", &UIProp::PropItems);
  f.Add("GetProp", &UIProp::GetProp);
  f.Add("Prop", &UIProp::Prop);
  f.Add("PropIcon", &UIProp::PropIcon);
  f.Add("PropPos", &UIProp::PropPos);
  f.Add("Arr", &UIProp::Arr);
  f.Add("txtTip", &UIProp::txtTip);
}

void UIProp::Awake() {
  for (auto& item : PropItems)
    if (item) item->Bar = this;
  // A mismatch is logged and the bar carries on, since buttons are found by PropId and empty
  // entries are skipped.
  if (PropItems.size() != static_cast<size_t>(Global::kPropCount))
    engine::Log::Error("The prop bar has " + std::to_string(PropItems.size()) + " buttons for " +
                       std::to_string(Global::kPropCount) + " props");
}

void UIProp::Start() {
  for (auto& item : PropItems)
    if (item) item->SetNum(Global::Instance().GetPropCount(item->PropId));
  CheckUnLock();
}

UIPropItem* UIProp::Item(int propid) const {
  for (const auto& item : PropItems)
    if (item && item->PropId == propid) return item.Get();
  return nullptr;
}

// ---- What the session asks ---------------------------------------------------------------------

void UIProp::CheckUnLock() {
  // Global::UnlockProp reads whether the prop is unlocked; the method of the same name in this
  // class plays the reveal.
  for (auto& item : PropItems)
    if (item) item->SetLock(!Global::Instance().UnlockProp(item->PropId));
}

void UIProp::TapCheck() {
  Global& global = Global::Instance();
  for (auto& item : PropItems) {
    if (!item || !global.UnlockProp(item->PropId)) continue;
    if (global.UsedProp(item->PropId)) {
      item->SetLock2(false);
      continue;
    }
    // Marked as revealed before the animation starts, so another call does not reveal and grant
    // again.
    global.SetUsedProp(item->PropId, true);
    UnlockProp(item->PropId);
    const int propid = item->PropId;
    // The grant falls one second in, while the picture is still on its way: it grows for 0.5
    // seconds and flies for 1, so it lands at about 1.5.
    DelayExec(kFreeUsesSeconds, [this, propid] { GrantFreeUses(propid); });
  }
}

void UIProp::GrantFreeUses(int propid) {
  // Replaces the stored count with 3 rather than adding to it, and does so even when the bar has
  // no button for the prop.
  Global::Instance().SetPropCount(propid, kFreeUses);
  if (UIPropItem* item = Item(propid)) {
    item->SetLock2(false);
    item->SetNum(kFreeUses);
  }
  Sound(&AudioManager::PlayPropgain);
}

void UIProp::ShowAd(bool show) {
  for (auto& item : PropItems)
    if (item) item->ShowAd(show);
}

void UIProp::CloseArr() {
  if (!Arr) return;
  // PointArrowAt's bob loops without end and is registered on the arrow object, so it has to be
  // killed through that same object.
  engine::Tween::KillTarget(*Arr);
  Arr->SetActive(false);
}

void UIProp::UseProp(int propid) {
  if (UIPropItem* item = Item(propid)) item->OnBtnProp();
}

void UIProp::LoadPropProcess(int propid, float process) {
  UIPropItem* item = Item(propid);
  if (!item) return;
  item->ShowProcess(process);
  // Lightning reports 0.8, 0.6, 0.4, 0.2 and then 0, so its button becomes ready on the fifth
  // strike.
  if (process <= 0) item->EnableProp();
}

// ---- The flying picture ------------------------------------------------------------------------

void UIProp::StartFlight(int id, float scale) {
  if (GetProp) GetProp->SetActive(true);
  if (Prop) {
    SetPlace(Prop.Get(), glm::vec3(0));
    Prop->transform().SetLocalScale(glm::vec3(scale));
  }
  Sound(&AudioManager::PlayPropappear);
  // Ids start at 1 and icons at 0: id 3 shows entry 2 and hides the others.
  for (size_t k = 0; k < PropIcon.size(); ++k)
    if (PropIcon[k]) PropIcon[k]->SetActive(static_cast<int>(k) == id - 1);
  Sound(&AudioManager::PlayPropmove);
}

void UIProp::Fly(const glm::vec3& to, std::function<void()> landed) {
  // With no picture the callback runs at once, so the caller's next step still follows.
  if (!Prop) return landed();
  RectTransform* rect = Rect(Prop.Get());
  if (rect) {
    engine::Handle<RectTransform> picture(rect);
    engine::Tween::To<glm::vec2>(*rect, {[picture] { return picture->anchoredPosition; },
                                         [picture](const glm::vec2& p) { picture->anchoredPosition = p; }},
                                 glm::vec2(to), kFlySeconds);
  }
  // The callback hangs on the scaling because that runs even when there is no rect to move.
  engine::Tween::Scale(Prop->transform(), kSmallScale, kFlySeconds).OnComplete(std::move(landed));
}

void UIProp::GainProp(int id) {
  StartFlight(id, 1);
  UIPropItem* item = Item(id);
  // The button's place becomes the picture's destination without conversion, so both need matching
  // anchors and parent space. With no button the picture shrinks in the middle.
  Fly(item ? PlaceOf(&item->gameObject()) : glm::vec3(0), [this] {
    if (GetProp) GetProp->SetActive(false);
  });
}

void UIProp::UnlockProp(int id) {
  StartFlight(id, kSmallScale);
  // An id of 0 wraps to a huge index, so the single size check covers both ends and the landing
  // falls back to the middle.
  const size_t k = static_cast<size_t>(id - 1);
  const glm::vec3 landing = k < PropPos.size() && PropPos[k] ? PlaceOf(&PropPos[k]->gameObject()) : glm::vec3(0);
  if (!Prop) return PointArrowAt(id);
  // The flight waits for the growth to finish, since both animate the same scale.
  engine::Tween::Scale(Prop->transform(), 1, kGrowSeconds).OnComplete([this, id, landing] {
    Fly(landing, [this, id] { PointArrowAt(id); });
  });
}

void UIProp::PointArrowAt(int id) {
  if (GetProp) GetProp->SetActive(false);
  if (!Arr) return;
  Arr->SetActive(true);
  UIPropItem* item = Item(id);
  const glm::vec3 at = PlaceOf(Arr.Get());
  // The arrow takes its x from the button and keeps its own height.
  SetPlace(Arr.Get(), {item ? PlaceOf(&item->gameObject()).x : at.x, at.y, 0});
  // It bobs toward the button until it is closed.
  RectTransform* rect = Rect(Arr.Get());
  if (!rect) return;
  engine::Tween::KillTarget(*Arr);
  engine::Handle<RectTransform> arrow(rect);
  // The end value is read after the arrow has been placed. From y = 100 it moves to 76 in 0.4
  // seconds and back again, a full bob in 0.8.
  engine::Tween::To<glm::vec2>(*Arr, {[arrow] { return arrow->anchoredPosition; },
                                      [arrow](const glm::vec2& p) { arrow->anchoredPosition = p; }},
                               rect->anchoredPosition - glm::vec2(0, kArrowBob), kArrowBobSeconds)
      .SetLoops(-1, engine::LoopType::Yoyo);
}

void UIProp::ShowTip(const std::string& content) {
  if (!txtTip) return;
  txtTip->text = content;
  txtTip->color = glm::vec4(1);
  // An earlier tip's fade may still be running and would go on pulling the new text's alpha down.
  engine::Tween::KillTarget(*txtTip);
  engine::Handle<engine::ui::Text> tip = txtTip;
  engine::Tween::Fade(*txtTip, {[tip] { return tip->color; }, [tip](const glm::vec4& c) { tip->color = c; }}, 0,
                      kTipFadeSeconds);
}
