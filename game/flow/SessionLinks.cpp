#include "game/flow/SessionLinks.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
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

template <class T>
T* Screen() {
  UIManager* ui = UIManager::Instance();
  return ui ? ui->OpenScreen<T>(T::UIName) : nullptr;
}

}  // namespace

void SessionLinks::RemoveComponent(engine::GameObject& object, std::string_view typeName) {
  for (const auto& c : object.Components())
    if (c->Type().Name() == typeName && !c->IsDestroying()) object.GetScene()->Destroy(c.get());
}

void SessionLinks::SetCanDrift(bool canDrift) {
  if (InputManager* input = InputManager::Instance()) input->SetCanDrift(canDrift);
}

bool SessionLinks::CanDrift() {
  const InputManager* input = InputManager::Instance();
  return input && input->CanDrift();
}

void SessionLinks::HaltCar(CarEngine* car) {
  if (!car) return;
  car->ClearProp();
  car->SetCanDrive(false);
}

void SessionLinks::FitPropMount(engine::GameObject& car) {
  if (!car.GetComponent<PropMount>()) car.AddComponent<CarProps>();
}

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
  const float side = input ? input->MouseValue() : 1.0f;
  const glm::quat to = body->Rotation() * engine::math::AngleAxis(kCarTurnDegrees, {0, side, 0});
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

void SessionLinks::RefreshBonusProgress(bool hasBonusAhead, int curUserLevel, int bonusLevel) {
  if (!hasBonusAhead) return;
  if (UIMain* home = Screen<UIMain>()) home->SetBonusProcess(curUserLevel, bonusLevel);
}

void SessionLinks::ShowLevelNumber(int level) {
  if (UILevelShow* show = Screen<UILevelShow>()) show->ChangeLevelNum(level);
}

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
  ui->ChangeUIChildToLast(UIMoney::UIName);
  ui->ChangeUIChildToLast(UILevelShow::UIName);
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
  ui->CloseUIByName(UIManager::kUIClown);
  ui->ChangeUIChildToFirst(UIMain::UIName);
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
