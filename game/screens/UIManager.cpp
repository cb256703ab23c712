/*
 * Keeps the open screens by name and passes calls from the game on to them. LoadUIByName
 * instantiates a screen under this object and records it in UIDic; CloseUIByName removes it. Calls
 * meant for one particular screen go through a cached handle, refilled when empty, and are dropped
 * if that still yields null. InitUI picks the launch path from region, consent and run count,
 * while CountUp animates the money text over time.
 */
#include "game/screens/UIManager.h"

#include "engine/core/SceneSingleton.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "game/powerups/UIProp.h"
#include "game/screens/UILevelShow.h"
#include "game/screens/UIMain.h"
#include "game/screens/UIMoney.h"
#include "game/screens/UIRunning.h"
#include "game/services/sdk/HollyfenSDK.h"
#include "game/session/GaragePrice.h"
#include "game/session/Global.h"
#include "game/session/ResMgr.h"
#include "game/session/Session.h"

REGISTER_COMPONENT(UIManager);

UIManager* UIManager::Instance() { return engine::SceneSingleton<UIManager>::Get("UIManager"); }

// ---- The registry --------------------------------------------------------------------------

void UIManager::LoadUIByName(const std::string& ui_name) {
  // An open screen is left as it is, so loading twice makes no duplicate. An entry whose handle
  // yields null counts as not open and is overwritten below.
  if (GetUIByName(ui_name)) return;
  auto screen = engine::Resources::Load(kScreenFolder + ui_name);
  // A failed load returns before UIDic is touched, so no empty entry is left behind.
  if (!screen) return;
  engine::GameObject* object = screen->Instantiate(*GetScene(), &transform());
  object->transform().SetAsLastSibling();
  UIDic[ui_name] = object;
}

void UIManager::CloseUIByName(const std::string& ui_name) {
  auto it = UIDic.find(ui_name);
  if (it == UIDic.end()) return;
  if (engine::GameObject* screen = it->second.Get()) {
    // Out of the draw order at once; the object itself goes at the end of the frame.
    screen->transform().SetParent(nullptr, false);
    screen->SetActive(false);
    GetScene()->Destroy(screen);
  }
  // The entry goes now although the object lasts until the end of the frame, so the same name can
  // be loaded again at once.
  UIDic.erase(it);
}

// Hiding keeps the entry: GetUIByName still finds the screen and LoadUIByName will not make a
// second one.
void UIManager::ShowUIByName(const std::string& ui_name, bool _show) {
  if (engine::GameObject* screen = GetUIByName(ui_name)) screen->SetActive(_show);
}

engine::GameObject* UIManager::GetUIByName(const std::string& ui_name) const {
  auto it = UIDic.find(ui_name);
  return it == UIDic.end() ? nullptr : it->second.Get();
}

void UIManager::ChangeUIChildToLast(const std::string& ui_name) {
  if (engine::GameObject* screen = GetUIByName(ui_name)) screen->transform().SetAsLastSibling();
}

void UIManager::ChangeUIChildToFirst(const std::string& ui_name) {
  if (engine::GameObject* screen = GetUIByName(ui_name)) screen->transform().SetAsFirstSibling();
}

// ---- Launch --------------------------------------------------------------------------------

void UIManager::InitUI() {
  const bool firstRun = Global::Instance().GameCount() == 0;
  if (HollyfenSDK::IsEurope()) {
    // The consent question comes before anything else of the game.
    if (!Global::Instance().IsAcceptGDPR()) return LoadUIByName(kUIGDPR);
    LoadUIByName(UIMain::UIName);
    // In Europe a first run waits on the home screen for a tap; elsewhere it goes straight into
    // play through FirstRunStart, which updates the money itself and so can return early.
    if (!firstRun) OpenMoneyAndProps();
    LoadUIByName(UILevelShow::UIName);
  } else {
    LoadUIByName(UIMain::UIName);
    LoadUIByName(UILevelShow::UIName);
    if (firstRun) return FirstRunStart();
    OpenMoneyAndProps();
  }
  UpdateMoney();
}

void UIManager::OpenMoneyAndProps() {
  LoadUIByName(UIMoney::UIName);
  LoadUIByName(kUIProp);
  // Comes after loading the bar, because the call reaches it through PropScreen.
  ShowUIPropAd(true);
}

void UIManager::FirstRunStart() {
  // Replaces the home screen InitUI has just loaded with the money display and the run HUD, then
  // starts the game without a tap. The level display stays open.
  Session* session = Session::Instance();
  if (session) session->EndTrialCar();
  CloseUIByName(UIMain::UIName);
  LoadUIByName(UIMoney::UIName);
  LoadUIByName(UIRunning::UIName);
  if (session) session->StartGame();
  UpdateMoney();
}

// ---- Money ---------------------------------------------------------------------------------

UIMoney* UIManager::MoneyScreen() {
  // OpenScreen runs only while the handle is empty; the home, prop and run screens are cached the
  // same way.
  if (!UI_Money) UI_Money = OpenScreen<UIMoney>(UIMoney::UIName);
  return UI_Money.Get();
}

void UIManager::UpdateMoney() {
  UIMoney* money = MoneyScreen();
  const Session* session = Session::Instance();
  if (money && session) money->ChangeMoneyText(ToDecimalString(session->BigTotalMoney()));
}

void UIManager::UpdateMoney(const BigInteger& max, const BigInteger& min) {
  if (UIMoney* money = MoneyScreen()) StartRoutine(CountUp(money, max, min, kCountUpSteps));
}

// The numbers are taken by value because the routine goes on after its caller has returned, when
// references to the caller's values could dangle.
engine::Routine UIManager::CountUp(engine::Handle<UIMoney> money, BigInteger max, BigInteger min, int steps) {
  // Whole-number division drops the remainder: 100 to 205 in 10 steps adds 10 each time and stops
  // at 200, so the last line writes the exact 205.
  const BigInteger step = (max - min) / BigInteger(steps);
  BigInteger value = min;
  for (int i = 0; i < steps; ++i) {
    value = value + step;
    // The screen may close during a wait, so the handle is tested again on each step and the count
    // ends quietly if it is empty.
    if (!money) co_return;
    money->ChangeMoneyText(ToDecimalString(value));
    co_await engine::WaitSeconds(kCountUpStepSeconds);
  }
  if (money) money->ChangeMoneyText(ToDecimalString(max));
}

// ---- The home screen's garage hints -------------------------------------------------------

UIMain* UIManager::MainScreen() {
  if (!UI_Main) UI_Main = OpenScreen<UIMain>(UIMain::UIName);
  return UI_Main.Get();
}

// Below the base price no hint is touched. From there on, a player who has not yet opened the
// garage gets the pointer; afterwards the tip depends on the price at the current index.
void UIManager::GarageGuide() {
  const Session* session = Session::Instance();
  if (!session) return;
  const BigInteger& money = session->BigTotalMoney();
  if (money < BigInteger(GaragePrice::kBase)) return;
  const Global& global = Global::Instance();
  if (!global.FirstGarage()) return ShowGarageGuide(true);
  // False is passed on as well, so a tip already showing is taken down when the money falls short
  // of that price.
  ShowGarageTip(money >= BigInteger(GaragePrice::ForPriceIndex(global.PriceIndex())));
}

void UIManager::ShowGarageGuide(bool show) {
  if (UIMain* home = MainScreen()) home->ShowGarageGuide(show);
}

void UIManager::ShowGarageTip(bool show) {
  if (UIMain* home = MainScreen()) home->ShowGarageTip(show);
}

// ---- Forwarders ----------------------------------------------------------------------------

void UIManager::LoadEff() {
  if (Eff.empty()) return;
  ResMgr* res = ResMgr::Instance();
  engine::GameObject* effect = res ? res->LoadEffect(Eff, true) : nullptr;
  if (!effect) return;
  // Switching off and on enables the effect anew even if it arrives active; it is destroyed
  // kEffSeconds later.
  effect->SetActive(false);
  effect->SetActive(true);
  GetScene()->Destroy(effect, kEffSeconds);
}

// Fills the cache from the open run HUD: otherwise a first run's guide would stay up until an
// off-screen arrow happened to cache the HUD.
void UIManager::HideGuide() {
  if (UIRunning* hud = RunningScreen()) hud->OnBtnRunning();
}

void UIManager::UpdateUIArr(engine::GameObject& go, glm::vec2 dir, int num) {
  if (UIRunning* hud = RunningScreen()) hud->SetUIArrow(go, dir, num);
}

void UIManager::HideUIArr(const engine::GameObject& go) {
  if (UIRunning* hud = RunningScreen()) hud->HideUIArrow(go);
}

// The prop calls below each fetch the bar here and do nothing when it is null.
UIProp* UIManager::PropScreen() {
  if (!UI_Prop) UI_Prop = OpenScreen<UIProp>(kUIProp);
  return UI_Prop.Get();
}

// ---- The prop bar ------------------------------------------------------------------------------

void UIManager::ShowUIPropAd(bool _show) {
  if (UIProp* bar = PropScreen()) bar->ShowAd(_show);
}

void UIManager::ClosePropArr() {
  if (UIProp* bar = PropScreen()) bar->CloseArr();
}

void UIManager::TapCheckProp() {
  if (UIProp* bar = PropScreen()) bar->TapCheck();
}

void UIManager::UseProp(int propid) {
  if (UIProp* bar = PropScreen()) bar->UseProp(propid);
}

void UIManager::CheckPropUnLock() {
  if (UIProp* bar = PropScreen()) bar->CheckUnLock();
}

void UIManager::LoadPropProcess(int propid, float process) {
  if (UIProp* bar = PropScreen()) bar->LoadPropProcess(propid, process);
}

// HideGuide, UpdateUIArr and HideUIArr share this handle, and whichever runs first fills it.
UIRunning* UIManager::RunningScreen() {
  if (!UI_Running) UI_Running = OpenScreen<UIRunning>(UIRunning::UIName);
  return UI_Running.Get();
}
