#pragma once
// The screen "UISetting", over the home screen: the sound, vibration and personalised-advert
// switches, the user-agreement and privacy-policy links, and erasing all progress behind a
// confirmation that names what is lost. Each switch is stored the moment it changes, takes
// effect at once (silence, no pulses, the SDKs told) and is reported as its analytics event.
// The toggles play their own click; the buttons play the game's button sound.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Handlers.h"
#include "engine/ui/Toggle.h"

class UISetting : public engine::Component {
 public:
  static constexpr const char* UIName = "UISetting";

  std::vector<engine::Handle<engine::GameObject>> soundStateArr;
  std::vector<engine::Handle<engine::GameObject>> vibrateStateArr;
  std::vector<engine::Handle<engine::GameObject>> personalizedExcitingAdStateArr;
  engine::Handle<engine::ui::Toggle> soundToggle;
  engine::Handle<engine::ui::Toggle> vibrateToggle;
  engine::Handle<engine::ui::Toggle> personalizedExcitingAdToggle;
  engine::Handle<engine::GameObject> personalizedExcitingAdObj;
  engine::Handle<engine::GameObject> DeletePopup;
  engine::Handle<engine::GameObject> userBtn;  // hidden when no user agreement is configured

  static void DeclareFields(engine::Fields<UISetting>& f);
  static void DeclareHandlers(engine::ui::Handlers<UISetting>& h);

  void Start() override;

  // The switches' value handlers: the new state from the toggle.
  void OnSoundBtnClick(bool on);
  void OnVibrateBtnClick(bool on);
  void OnPersonalizedExcitingAdBtnClick(bool on);
  void OnCloseBtnClick();
  void OnEmptyAllDataBtnClick();
  void OnDeleteBtnClick();
  void OnDeletePopupCloseBtnClick();
  void OnUserBtnClick();
  void OnPrivacyBtnClick();

  void ChangeSoundBtnUI(bool active);
  void ChangeVibrateBtnUI(bool active);
  void ChangePersonalizedExcitingAdBtnUI(bool active);
  // Shows or hides the erase confirmation; it always opens at its place in the screen.
  void SetDeletePopupActive(bool active);
};
