#pragma once
// The screen "UIGDPR": the consent question for a player in Europe, before anything else of the
// game. The start button accepts (stored, the advert SDK told, and the launch decision made
// again); the close button refuses and quits without storing anything, so the question comes
// back at the next launch. The links open the user agreement and the privacy policy.
#include "engine/core/Component.h"
#include "engine/ui/Handlers.h"

class UIGDPR : public engine::Component {
 public:
  static constexpr const char* UIName = "UIGDPR";

  engine::Handle<engine::GameObject> userBtn;  // hidden when no user agreement is configured

  static void DeclareFields(engine::Fields<UIGDPR>& f) { f.Add("userBtn", &UIGDPR::userBtn); }
  static void DeclareHandlers(engine::ui::Handlers<UIGDPR>& h);

  void Start() override;

  void OnStartBtnClick();
  void AcceptGDPR();
  void OnCloseBtnClick();
  void OnUserBtnClick();
  void OnPrivacyBtnClick();
};
