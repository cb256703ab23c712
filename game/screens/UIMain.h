#pragma once
// The screen "UIMain", the home screen between runs: tap anywhere to start a run, the progress
// towards the next bonus stage, the settings and garage buttons (hidden until the first run
// has been played) with the garage hints the screen registry decides, and the free-trial offer
// of a locked car, which is checked twice a second while none is on offer.
#include "engine/core/Component.h"
#include "engine/ui/Handlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UIMain : public engine::Component {
 public:
  static constexpr const char* UIName = "UIMain";
  static constexpr float kOfferCheckSeconds = 0.5f;
  static constexpr const char* kBonusReady = "Ready";
  static constexpr float kStartHintScale = 1.08f;
  static constexpr float kStartHintSeconds = 0.6f;

  engine::Handle<engine::GameObject> GuideObj;
  engine::Handle<engine::GameObject> tryForFreePopup;
  engine::Handle<engine::ui::Image> imgBonusProcess;
  engine::Handle<engine::ui::Text> txtBonusProcess;
  engine::Handle<engine::GameObject> bonusPanel;     // the progress towards the next bonus stage
  engine::Handle<engine::GameObject> btnBonusStage;  // shown while that bonus stage is open
  engine::Handle<engine::GameObject> SettingBtn;
  engine::Handle<engine::GameObject> GarageBtn;
  engine::Handle<engine::GameObject> GarageGuide;
  engine::Handle<engine::GameObject> GarageTip;
  engine::Handle<engine::GameObject> startHint;  // "TAP TO START", pulsing while the screen is up
  bool hasRandomCar = false;
  float timer = 0;

  static void DeclareFields(engine::Fields<UIMain>& f);
  static void DeclareHandlers(engine::ui::Handlers<UIMain>& h) {
    h.Add("TapToStart", &UIMain::TapToStart);
    h.Add("OnSettingBtnClick", &UIMain::OnSettingBtnClick);
    h.Add("OnBonusStageBtnClick", &UIMain::OnBonusStageBtnClick);
    h.Add("OnGarageBtnClick", &UIMain::OnGarageBtnClick);
    h.Add("OnTryForFreeBtnClick", &UIMain::OnTryForFreeBtnClick);
  }

  void Start() override;
  void OnEnable() override;
  void Update() override;

  void TapToStart();
  void OnSettingBtnClick();
  // The progress bar and its text; the bonus stage button shows once curLevel reaches bonusLevel.
  void SetBonusProcess(int curLevel, int bonusLevel);
  // The whole bonus panel (hidden for good once every bonus stage is won).
  void ShowBonusStage(bool _show);
  // Leaves the home screen for the bonus stage's run; nothing while no bonus stage is open.
  void OnBonusStageBtnClick();
  // Leaves the home screen for the garage (the money display stays in front of it); the first
  // visit is remembered, so the pointer to the garage button goes for good.
  void OnGarageBtnClick();
  // A rewarded advert, then a run with the car on offer; a view that does not pay changes nothing.
  void OnTryForFreeBtnClick();
  void ShowBtn(bool _show);
  void ShowGarageGuide(bool show);
  void ShowGarageTip(bool show);
  void SetTryForFreePopupActive(bool active);

 private:
  // Network, a rewarded advert ready and a car still locked.
  bool OfferCondition() const;
  void CheckOffer();
};
