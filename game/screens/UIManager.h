#pragma once
// The screen registry, on the root object of the user interface (the "Canvas" under the
// "UICamera"). Every screen is the template "Prefabs/UI/" + its name, opened as the last child
// of this object (a later child draws over an earlier one), kept under its name until it is
// closed, and hidden, shown or reordered by name. It decides the first screens at launch, shows
// the home screen's garage hints, and forwards the frequent requests to the screens it caches,
// so game code never looks a screen up itself.
#include <map>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/session/BigInteger.h"

class UIMain;
class UIMoney;
class UIProp;
class UIRunning;

class UIManager : public engine::Component {
 public:
  static constexpr const char* kScreenFolder = "Prefabs/UI/";
  static constexpr const char* kUIProp = "UIProp";  // the prop bar (game/powerups' UIProp)
  static constexpr const char* kUISetting = "UISetting";
  static constexpr const char* kUIGDPR = "UIGDPR";
  static constexpr const char* kUIGarage = "UIGarage";
  static constexpr int kCountUpSteps = 10;
  static constexpr float kCountUpStepSeconds = 0.05f;
  static constexpr float kEffSeconds = 5;

  std::map<std::string, engine::Handle<engine::GameObject>> UIDic;
  engine::Handle<UIMoney> UI_Money;
  engine::Handle<UIRunning> UI_Running;
  engine::Handle<UIMain> UI_Main;
  engine::Handle<UIProp> UI_Prop;
  std::string Eff = "Effect_UI_CaiDai_XiaLuo_A_01";

  static void DeclareFields(engine::Fields<UIManager>& f) { f.Add("Eff", &UIManager::Eff); }

  // The registry of the active scene (found there when none is stored or it was destroyed).
  static UIManager* Instance();

  // Registry operations; each does nothing for a name that is not open.
  void LoadUIByName(const std::string& ui_name);
  void CloseUIByName(const std::string& ui_name);
  void ShowUIByName(const std::string& ui_name, bool _show);
  engine::GameObject* GetUIByName(const std::string& ui_name) const;
  void ChangeUIChildToLast(const std::string& ui_name);
  void ChangeUIChildToFirst(const std::string& ui_name);

  // The launch decision: the first screens, and straight into a run for a player who never
  // started one (except in the EU with consent given). In the EU without consent only the
  // consent screen opens; accepting it makes this decision again.
  void InitUI();
  // The money display shows the session's BigTotalMoney.
  void UpdateMoney();
  // The money display counts up from `min` to `max` in 10 steps, 0.05 s of game time apart.
  void UpdateMoney(const BigInteger& max, const BigInteger& min);
  void GarageGuide();
  void ShowGarageGuide(bool show);
  void ShowGarageTip(bool show);
  // The celebration effect over the screens when a level is won.
  void LoadEff();
  // The first steering touch hides the run HUD's guide.
  void HideGuide();
  // The run HUD's edge arrow for `go` (a far zombie group): shown along `dir` with `num` on it,
  // or hidden. Both find the open run HUD when none is cached.
  void UpdateUIArr(engine::GameObject& go, glm::vec2 dir, int num);
  void HideUIArr(const engine::GameObject& go);

  // The prop bar, when it is open (from the second run on): each call goes to its UIProp.
  void ShowUIPropAd(bool _show);
  void ClosePropArr();
  void TapCheckProp();
  void UseProp(int propid);
  void CheckPropUnLock();
  void LoadPropProcess(int propid, float process);

  // The open screen `name` with its component T, or null.
  template <class T>
  T* OpenScreen(const std::string& name) const;

 private:
  void FirstRunStart();
  // From the second run on: the money display, the prop bar with its advert offers.
  void OpenMoneyAndProps();
  UIMoney* MoneyScreen();
  UIMain* MainScreen();
  UIRunning* RunningScreen();
  UIProp* PropScreen();
  engine::Routine CountUp(engine::Handle<UIMoney> money, BigInteger max, BigInteger min, int steps);

};

template <class T>
T* UIManager::OpenScreen(const std::string& name) const {
  engine::GameObject* screen = GetUIByName(name);
  return screen ? screen->GetComponent<T>() : nullptr;
}
