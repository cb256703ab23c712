#pragma once
// One button of the prop bar: its prop's picture (bright when unlocked, grey when locked), the
// stock on a green or red badge, the lock whose tap tells the unlock level, the fill showing the
// car's charge or the cool-down, and the watch-an-advert button that adds one to the stock.
//
// A tap during a run spends one from the stored stock and mounts the prop on the car, then the
// button rests for `CdTime` seconds; an empty stock or a stage that has ended does nothing but
// close the bar's arrow.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Handlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/ads/AdOutcome.h"
#include "game/widgets/AdButton.h"

class UIProp;

class UIPropItem : public engine::Component {
 public:
  static constexpr float kGainShownSeconds = 1;  // the new stock shows when the picture lands
  static constexpr const char* kVideoLoading = "Video is loading...";

  int PropId = 1;    // 1 lightning, 2 missiles, 3 mine, 4 chainsaw
  float CdTime = 3;  // the rest after a use, seconds
  engine::Handle<engine::ui::Button> BtnProp;
  engine::Handle<engine::ui::Image> ImgIcon;
  engine::Handle<engine::ui::Image> ImgNum;
  engine::Handle<engine::ui::Image> ImgLock;
  engine::Handle<engine::ui::Text> txtNum;
  engine::Handle<engine::ui::Image> imgProcessCd;  // its parent is the whole fill display
  engine::Handle<engine::GameObject> objAd;
  engine::Handle<engine::ui::Button> btnAd;
  engine::Handle<engine::ui::Text> txtAd;
  std::string iconSpriteH, iconSpriteG;  // the picture unlocked and locked
  std::string numSpriteG, numSpriteR;    // the badge with stock and without
  std::string adSpriteReady, adSpriteGrey;
  glm::vec4 numColorG{0.3f, 1, 0.4f, 1};  // the stock figure's colour above 0 (white otherwise)
  float cdTimer = 0;
  bool UseProp = false;  // the cool-down is running
  engine::Handle<UIProp> Bar;  // set by the bar that holds this item

  static void DeclareFields(engine::Fields<UIPropItem>& f);
  static void DeclareHandlers(engine::ui::Handlers<UIPropItem>& h) {
    h.Add("OnBtnProp", &UIPropItem::OnBtnProp);
    h.Add("OnBtnAd", &UIPropItem::OnBtnAd);
    h.Add("OnUnlockTipBtn", &UIPropItem::OnUnlockTipBtn);
  }

  void Awake() override;
  void Start() override;
  void Update() override;

  // The prop button: use the prop.
  void OnBtnProp();
  // The advert button: one more in stock for a completed view.
  void OnBtnAd();
  // The lock: the tip names the level that unlocks the prop.
  void OnUnlockTipBtn();

  // Locked: grey picture, no badge, no advert button, the lock, a dead button; unlocked: the
  // opposite. The fill display goes either way.
  void SetLock(bool locked);
  // SetLock, but the advert button stays hidden (during a run, after a reveal).
  void SetLock2(bool locked);
  void SetNum(int n);
  // The fill display at `fill` (0 to 1).
  void ShowProcess(float fill);
  // Ready again: no fill, no cool-down, the button alive.
  void EnableProp();
  // Shows or hides the advert button; showing it hides the fill.
  void ShowAd(bool show);
  bool IsLocked() const;  // as the store says

  // The tip of a locked prop: "Level N unlock" (props 1 to 4 unlock at levels 7, 11, 9, 5).
  static std::string UnlockTip(int propid);

 private:
  UIProp* TheBar() const;  // logs an item outside a bar
  void ApplyLock(bool locked, bool showAd);
  void ShowFill(bool show);
  void AdvertEnded(CUtil::AdOutcome outcome);
  // The advert button lit or greyed as an advert is loaded or not (reported on each change).
  void RefreshAdLook();
  AdButton adButton_;
  bool adReady_ = false;
};
