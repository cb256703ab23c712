/*
 * Carries the session's requests to the screens, the car's controller, the steering input and the
 * chase camera. The session holds the car and camera as plain components, which are cast here on
 * each call, while screens and input are reached through their managers. A missing manager, screen
 * or component turns the request into a no-op, so callers need no checks of their own. Nothing is
 * stored between calls.
 */
#include "game/flow/SessionLinks.h"

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
#include "game/screens/UILevelShow.h"
#include "game/screens/UIMain.h"
#include "game/screens/UIManager.h"
#include "game/screens/UIMoney.h"
#include "game/screens/UIRunning.h"
#include "game/screens/UISettlement.h"
#include "game/screens/UITryAgain.h"
#include "game/vehicle/CarCameraFollow.h"
#include "game/vehicle/CarEngine.h"
#include "game/vehicle/InputManager.h"

namespace {

// A dynamic_cast of null gives null, so one test of the result covers both an absent component and
// one of another type.
CarEngine* AsCar(engine::Component* c) { return dynamic_cast<CarEngine*>(c); }
CarCameraFollow* AsCamera(engine::Component* c) { return dynamic_cast<CarCameraFollow*>(c); }

// Folds a missing UIManager and a missing screen into one null result, which is all the callers
// test.
template <class T>
T* Screen() {
  UIManager* ui = UIManager::Instance();
  return ui ? ui->OpenScreen<T>(T::UIName) : nullptr;
}

}  // namespace

// The registered name must match exactly, so a derived class registered under its own name is not
// found by its base's name. Components already being destroyed are passed over.
engine::Component* SessionLinks::FindComponent(const engine::GameObject* object, std::string_view typeName) {
  if (!object) return nullptr;
  for (const auto& c : object->Components())
    if (c->Type().Name() == typeName && !c->IsDestroying()) return c.get();
  return nullptr;
}

void SessionLinks::RemoveComponent(engine::GameObject& object, std::string_view typeName) {
  if (engine::Component* c = FindComponent(&object, typeName)) object.GetScene()->Destroy(c);
}

void SessionLinks::SetCanDrift(bool canDrift) {
  if (InputManager* input = InputManager::Instance()) input->SetCanDrift(canDrift);
}

// Without an input manager the answer is false, the same as when no run is live.
bool SessionLinks::CanDrift() {
  const InputManager* input = InputManager::Instance();
  return input && input->CanDrift();
}

void SessionLinks::HaltCar(engine::Component* carEngine) {
  if (CarEngine* car = AsCar(carEngine)) car->SetCanDrive(false);
}

void SessionLinks::TurnCar(engine::Component* carEngine, float duration) {
  CarEngine* car = AsCar(carEngine);
  engine::Transform* body = car ? car->BaseTrans.Get() : nullptr;
  if (!body) return;
  const InputManager* input = InputManager::Instance();
  const float side = input ? input->MouseValue() : 1.0f;
  // Multiplying on the right turns the body about its own up axis, not the world's. The sign of
  // `side` picks the direction: with side 1 a level car at yaw 30 ends at 150, with side -1 at
  // -90.
  const glm::quat to = body->Rotation() * engine::math::AngleAxis(kCarTurnDegrees, {0, side, 0});
  // The car may be destroyed while the tween runs, so the callback holds a handle and checks it
  // instead of keeping a raw pointer.
  engine::Handle<CarEngine> target(car);
  engine::Tween::Rotate(*body, to, duration).OnComplete([target] {
    if (CarEngine* c = target.Get()) c->SetTargetSpeed(0);
  });
}

void SessionLinks::EnableCar(engine::Component* carEngine, bool enable) {
  if (CarEngine* car = AsCar(carEngine)) car->EnableCar(enable);
}

void SessionLinks::Springback(engine::Component* carEngine) {
  if (CarEngine* car = AsCar(carEngine)) car->DoSpringback();
}

void SessionLinks::ExplodeCar(engine::Component* carEngine) {
  if (CarEngine* car = AsCar(carEngine)) car->ExplodeCar();
}

void SessionLinks::CameraFollow(engine::Component* cameraFollow, engine::Transform* target) {
  if (CarCameraFollow* camera = AsCamera(cameraFollow)) camera->SetTarget(target);
}

void SessionLinks::CameraZoom(engine::Component* cameraFollow) {
  if (CarCameraFollow* camera = AsCamera(cameraFollow)) camera->DoScale();
}

void SessionLinks::InitScreens() {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // The first screens are set up before the total is sent to them.
  ui->InitUI();
  ui->UpdateMoney();
}

void SessionLinks::UpdateMoney() {
  if (UIManager* ui = UIManager::Instance()) ui->UpdateMoney();
}

// Once every bonus stage is won the home screen's ShowBonusStage(false) is called, which
// changes nothing on the screen, so there is nothing to do then.
void SessionLinks::RefreshBonusProgress(bool hasBonusAhead, int curUserLevel, int bonusLevel) {
  if (!hasBonusAhead) return;
  if (UIMain* home = Screen<UIMain>()) home->SetBonusProcess(curUserLevel, bonusLevel);
}

void SessionLinks::ShowLevelNumber(int level) {
  if (UILevelShow* show = Screen<UILevelShow>()) show->ChangeLevelNum(level);
}

void SessionLinks::ShowLevelStage(int level, int stage, int totalStage, bool openIfClosed) {
  UIManager* ui = UIManager::Instance();
  // Loading has to come before the lookup below, or a closed screen would miss these stage
  // numbers.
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

// The prop bar's unlock check joins with the props.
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
  // Each call moves its screen to the end, so their order decides what lies in front. From Money,
  // Level, TryAgain the first call gives Level, TryAgain, Money and the second TryAgain, Money,
  // Level: both stay visible over the offer.
  ui->ChangeUIChildToLast(UIMoney::UIName);
  ui->ChangeUIChildToLast(UILevelShow::UIName);
  UITryAgain* offer = ui->OpenScreen<UITryAgain>(UITryAgain::UIName);
  if (!offer) return;
  // The progress is filled in before the countdown starts, and both are skipped when the offer did
  // not open.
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
  ui->CloseUIByName(UIManager::kUIClown);
  // This comes after the load, so that the home screen is there to be moved; as first child it
  // lies behind the other screens.
  ui->ChangeUIChildToFirst(UIMain::UIName);
}
