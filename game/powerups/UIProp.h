#pragma once
// The screen "UIProp", the bar of the four prop buttons (one UIPropItem each, in prop-id order).
// It stays loaded from the second run on: on the home screen each unlocked prop offers its
// advert; during a run a tap spends one and mounts the prop. A prop that a stage unlocked is
// revealed at the next run or stage start: its picture grows in the middle of the screen, flies
// to its button, an arrow points there, and the prop gets 3 free uses, once for good.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

class UIPropItem;

class UIProp : public engine::Component {
 public:
  static constexpr const char* UIName = "UIProp";
  static constexpr int kFreeUses = 3;            // granted with a reveal
  static constexpr float kFreeUsesSeconds = 1;   // after the reveal starts
  static constexpr float kSmallScale = 0.3f;     // the flying picture's size at either end
  static constexpr float kGrowSeconds = 0.5f;
  static constexpr float kFlySeconds = 1;
  static constexpr float kTipFadeSeconds = 1;
  static constexpr float kArrowBob = 24;  // how far the arrow bobs toward its button
  static constexpr float kArrowBobSeconds = 0.4f;

  std::vector<engine::Handle<UIPropItem>> PropItems;  // entry k is prop k + 1
  engine::Handle<engine::GameObject> GetProp;         // the reveal panel
  engine::Handle<engine::GameObject> Prop;            // the flying picture in it
  std::vector<engine::Handle<engine::GameObject>> PropIcon;  // one picture per prop
  std::vector<engine::Handle<engine::Transform>> PropPos;    // where a revealed picture lands
  engine::Handle<engine::GameObject> Arr;             // points at a newly unlocked button
  engine::Handle<engine::ui::Text> txtTip;

  static void DeclareFields(engine::Fields<UIProp>& f);

  void Awake() override;
  void Start() override;

  // Each item locked or unlocked as its stored flag says.
  void CheckUnLock();
  // Reveals every prop unlocked but not yet revealed; the others show unlocked without advert.
  void TapCheck();
  // Each item offers or hides its advert button.
  void ShowAd(bool show);
  // The arrow stops and hides.
  void CloseArr();
  // Presses the button of `propid` (after the car's fitting).
  void UseProp(int propid);
  // The car's charge of `propid` on its button; 0 or less makes the button ready.
  void LoadPropProcess(int propid, float process);
  // The flying picture of a prop gained by advert, from the middle to its button.
  void GainProp(int id);
  // The reveal of a newly unlocked prop, ending with the arrow at its button.
  void UnlockProp(int id);
  // `content` in opaque white, fading out over a second.
  void ShowTip(const std::string& content);

 private:
  UIPropItem* Item(int propid) const;
  // The flying picture shows only prop `id`'s icon, at the middle, at `scale`.
  void StartFlight(int id, float scale);
  // The picture flies to `to` (local), shrinking; then `landed`.
  void Fly(const glm::vec3& to, std::function<void()> landed);
  void GrantFreeUses(int propid);
  void PointArrowAt(int id);
};
