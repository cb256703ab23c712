/*
 * Passes the session's requests on to the screens, the steering input, the car and the chase
 * camera. It keeps no state of its own: managers are looked up through Instance() at the moment of
 * the call, so a null result just ends that request early. Screens are handled by name through
 * UIManager, and Screen<T> then gives the typed object whose contents are to change. Where a
 * screen may still be closed, loading comes before that look-up, and any reordering follows the
 * loading.
 */
#include "game/flow/SessionLinks.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/enemies/ZombieObstacle.h"
#include "game/enemies/ZombieObstacleController.h"
#include "game/enemies/UIClown.h"
#include "game/screens/UILevelShow.h"
#include "game/screens/UIMain.h"
#include "game/powerups/CarProps.h"
#include "game/screens/UIManager.h"
#include "game/screens/UIMoney.h"
#include "game/screens/UIRunning.h"
#include "game/screens/UISettlement.h"
#include "game/screens/UITryAgain.h"
#include "game/vehicle/CarCameraFollow.h"
#include "game/vehicle/CarEngine.h"
#include "game/vehicle/InputManager.h"

namespace {

// T must provide a static UIName, so the name and the type of the look-up cannot disagree. A null
// result covers both a missing manager and a screen that is not there, and callers treat the two
// alike. It does not load anything itself: ShowLevelStage calls LoadUIByName first when the screen
// has to exist.
template <class T>
T* Screen() {
  UIManager* ui = UIManager::Instance();
  return ui ? ui->OpenScreen<T>(T::UIName) : nullptr;
}

}  // namespace

void SessionLinks::UpdateRobotOrigins(engine::GameObject* stage) {
  if (!stage) return;
  for (ZombieObstacleController* robot : stage->GetComponentsInChildren<ZombieObstacleController>(true))
    robot->UpdateOrigin();
}

void SessionLinks::PlayRobotThrow(engine::GameObject& robot) {
  auto* clips = robot.GetComponent<engine::ClipPlayer>();
  if (!clips) {
    engine::Log::Error("The stage-end robot \"" + robot.Name() + "\" has no clip player; it stands still");
    return;
  }
  // The jump has to start first, since the queued throw waits for the clip that is playing.
  clips->Play(kThrowJumpClip);
  clips->PlayQueued(kThrowClip);
}

// Only these three kinds of component go; the object itself and its clip player stay, so
// PlayRobotThrow still works on it. Loops are used because a robot can carry several of a kind.
// The robot must already belong to a scene, as the scene pointer is dereferenced without a test.
void SessionLinks::MakeRobotScenery(engine::GameObject& robot) {
  engine::Scene& scene = *robot.GetScene();
  for (engine::Collider* collider : robot.GetComponents<engine::Collider>()) scene.Destroy(collider);
  for (ZombieObstacle* contact : robot.GetComponents<ZombieObstacle>()) scene.Destroy(contact);
  for (ZombieObstacleController* controller : robot.GetComponents<ZombieObstacleController>()) scene.Destroy(controller);
}

void SessionLinks::SetCanDrift(bool canDrift) {
  if (InputManager* input = InputManager::Instance()) input->SetCanDrift(canDrift);
}

// With no InputManager the answer is false, so missing steering input reads as "drifting not
// allowed".
bool SessionLinks::CanDrift() {
  const InputManager* input = InputManager::Instance();
  return input && input->CanDrift();
}

void SessionLinks::HaltCar(CarEngine* car) {
  if (!car) return;
  car->ClearProp();
  car->SetCanDrive(false);
}

// The test asks for PropMount while the component added is CarProps, so a car that already has a
// mount keeps it and gets no second one.
void SessionLinks::FitPropMount(engine::GameObject& car) {
  if (!car.GetComponent<PropMount>()) car.AddComponent<CarProps>();
}

// Unlike the other prop forwarders, this one logs when the bar is missing, because the requested
// press is then lost.
void SessionLinks::PressPropButton(int propid) {
  UIManager* ui = UIManager::Instance();
  if (!ui || !ui->GetUIByName(UIManager::kUIProp)) {
    engine::Log::Error("No prop bar is open to press prop " + std::to_string(propid) + " after its fitting");
    return;
  }
  ui->UseProp(propid);
}

void SessionLinks::LoadPropProcess(int propid, float process) {
  if (UIManager* ui = UIManager::Instance()) ui->LoadPropProcess(propid, process);
}

void SessionLinks::TapCheckProp() {
  if (UIManager* ui = UIManager::Instance()) ui->TapCheckProp();
}

void SessionLinks::ClosePropArr() {
  if (UIManager* ui = UIManager::Instance()) ui->ClosePropArr();
}

void SessionLinks::CheckPropUnLock() {
  if (UIManager* ui = UIManager::Instance()) ui->CheckPropUnLock();
}

void SessionLinks::TurnCar(CarEngine* car, float duration) {
  engine::Transform* body = car ? car->BaseTrans.Get() : nullptr;
  if (!body) return;
  const InputManager* input = InputManager::Instance();
  // The sign of the steering value picks the direction: 1 turns the body 120 degrees about its own
  // y axis, -1 turns it 120 degrees the other way. Without an InputManager the turn uses 1.
  const float side = input ? input->MouseValue() : 1.0f;
  const glm::quat to = body->Rotation() * engine::math::AngleAxis(kCarTurnDegrees, {0, side, 0});
  // The tween finishes later, when the car may already be destroyed. The callback therefore holds
  // a handle and resolves it again instead of keeping the raw pointer; if the car has gone, it
  // does nothing.
  engine::Handle<CarEngine> target(car);
  engine::Tween::Rotate(*body, to, duration).OnComplete([target] {
    if (CarEngine* c = target.Get()) c->SetTargetSpeed(0);
  });
}

void SessionLinks::CameraFollow(CarCameraFollow* camera, engine::Transform* target) {
  if (camera) camera->SetTarget(target);
}

void SessionLinks::CameraZoom(CarCameraFollow* camera) {
  if (camera) camera->DoScale();
}

void SessionLinks::InitScreens() {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  ui->InitUI();
  ui->UpdateMoney();
}

void SessionLinks::UpdateMoney() {
  if (UIManager* ui = UIManager::Instance()) ui->UpdateMoney();
}

void SessionLinks::CountMoneyUp(const BigInteger& total, const BigInteger& old) {
  if (UIManager* ui = UIManager::Instance()) ui->UpdateMoney(total, old);
}

// With no bonus stage ahead the two level numbers are ignored and only the bonus display is
// switched off.
void SessionLinks::RefreshBonusProgress(bool hasBonusAhead, int curUserLevel, int bonusLevel) {
  UIMain* home = Screen<UIMain>();
  if (!home) return;
  if (!hasBonusAhead) return home->ShowBonusStage(false);
  home->SetBonusProcess(curUserLevel, bonusLevel);
}

void SessionLinks::ShowBonusStageButton(bool show) {
  if (UIMain* home = Screen<UIMain>()) home->ShowBonusStage(show);
}

void SessionLinks::ShowLevelNumber(int level) {
  if (UILevelShow* show = Screen<UILevelShow>()) show->ChangeLevelNum(level);
}

// Loading precedes the look-up so that a screen opened here is found and filled in the same call.
// Without openIfClosed a closed screen stays closed and the numbers are dropped.
void SessionLinks::ShowLevelStage(int level, int stage, int totalStage, bool openIfClosed) {
  UIManager* ui = UIManager::Instance();
  if (openIfClosed && ui) ui->LoadUIByName(UILevelShow::UIName);
  if (UILevelShow* show = Screen<UILevelShow>()) show->SetLevelStage(level, stage, totalStage);
}

void SessionLinks::HideLevelStage(int level) {
  UILevelShow* show = Screen<UILevelShow>();
  if (!show) return;
  show->ChangeLevelNum(level);
  show->HideStage();
}

void SessionLinks::ShowLastStage() {
  if (UIRunning* hud = Screen<UIRunning>()) hud->ShowLastStage();
}

void SessionLinks::CelebrateLevelWon() {
  if (UIManager* ui = UIManager::Instance()) ui->LoadEff();
}

// The early return also covers the settlement: with no manager nothing is opened and the reward is
// not shown.
void SessionLinks::OpenLevelWonResult(int64_t reward) {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  ui->CloseUIByName(UIRunning::UIName);
  ui->CloseUIByName(UILevelShow::UIName);
  UISettlement::Open(true, reward);
}

void SessionLinks::OpenContinueOffer(int cleared, int all) {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  ui->CloseUIByName(UIRunning::UIName);
  ui->LoadUIByName(UITryAgain::UIName);
  // A move to last place puts a screen in front of its siblings, so the later call wins. From back
  // to front the order becomes UITryAgain, UIMoney, UILevelShow, which keeps the money and level
  // displays visible over the offer.
  ui->ChangeUIChildToLast(UIMoney::UIName);
  ui->ChangeUIChildToLast(UILevelShow::UIName);
  // The offer can be fetched only after LoadUIByName above. Its progress is set before the
  // countdown starts, so the timer never runs on an unfilled offer.
  UITryAgain* offer = ui->OpenScreen<UITryAgain>(UITryAgain::UIName);
  if (!offer) return;
  offer->SetLevelProcess(cleared, all);
  offer->CountDown(UITryAgain::kCountDownSeconds);
}

void SessionLinks::ResumeRunScreens() {
  if (UIManager* ui = UIManager::Instance()) ui->LoadUIByName(UIRunning::UIName);
}

void SessionLinks::ReturnHomeScreens() {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  ui->LoadUIByName(UIMain::UIName);
  ui->CloseUIByName(UIClown::UIName);
  ui->ChangeUIChildToFirst(UIMain::UIName);
}

void SessionLinks::ReturnFromGarage() {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  ui->CloseUIByName(UIManager::kUIGarage);
  ui->LoadUIByName(UIMain::UIName);
  ui->ChangeUIChildToFirst(UIMain::UIName);
}

// The two moves at the end run in this order so that UIRunning finishes in front of the prop bar;
// swapping them would put the bar over it.
void SessionLinks::OpenRunScreensFromHome() {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  ui->CloseUIByName(UIMain::UIName);
  ui->LoadUIByName(UILevelShow::UIName);
  ui->LoadUIByName(UIRunning::UIName);
  ui->ChangeUIChildToLast(UIManager::kUIProp);
  ui->ChangeUIChildToLast(UIRunning::UIName);
}

void SessionLinks::ShowTargetArrow(engine::GameObject& target, glm::vec2 dir, int num) {
  if (UIManager* ui = UIManager::Instance()) ui->UpdateUIArr(target, dir, num);
}

void SessionLinks::HideTargetArrow(const engine::GameObject& target) {
  if (UIManager* ui = UIManager::Instance()) ui->HideUIArr(target);
}

void SessionLinks::HideSteeringGuide() {
  if (UIManager* ui = UIManager::Instance()) ui->HideGuide();
}

// ---- The clown bonus screen ----------------------------------------------------------------

void SessionLinks::LoadClownCounter() {
  if (UIManager* ui = UIManager::Instance()) ui->LoadUIByName(UIClown::UIName);
}

void SessionLinks::UpdateClownCounter() {
  if (UIClown* clown = Screen<UIClown>()) clown->UpdateClownNum();
}

// The point is written only on success. On false the caller's value is left as it was, so the
// result must be tested before the point is used.
bool SessionLinks::ClownIconScreenPoint(glm::vec2& point) {
  const UIClown* clown = Screen<UIClown>();
  if (clown) point = clown->IconScreenPoint();
  return clown != nullptr;
}

// The four screens are hidden, not closed, so they can simply be shown again afterwards. UIMoney
// returns in ShowClownResultPanel and the other three in CloseClownBonus, so the result panel
// belongs between the start and the close.
void SessionLinks::StartClownBonus() {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  for (const char* name : {UIMain::UIName, UILevelShow::UIName, UIManager::kUIProp, UIMoney::UIName})
    ui->ShowUIByName(name, false);
  ui->LoadUIByName(UIClown::UIName);
  ui->ChangeUIChildToLast(UIClown::UIName);
}

void SessionLinks::ShowClownClickPanel() {
  if (UIClown* clown = Screen<UIClown>()) clown->ShowClickPanel();
}

// The two steps are independent: the money display comes back even when UIClown is not open.
void SessionLinks::ShowClownResultPanel() {
  if (UIClown* clown = Screen<UIClown>()) clown->ShowResultPanel();
  if (UIManager* ui = UIManager::Instance()) ui->ShowUIByName(UIMoney::UIName, true);
}

// UIMoney is left out of this list because ShowClownResultPanel has already brought it back.
void SessionLinks::CloseClownBonus() {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  ui->CloseUIByName(UIClown::UIName);
  for (const char* name : {UIMain::UIName, UILevelShow::UIName, UIManager::kUIProp}) ui->ShowUIByName(name, true);
}
