/*
 * Runs the play session: it builds a level's stages in a row, puts the car on the active one,
 * shares the stage's money among its zombies and moves on as they die. DestroyZombie is the hub:
 * the last death leads either to PlayStage, a timed chain of turn, robot throw and NextStage, or
 * to LevelWon. OverGame leads to the continue offer, while RetryGame, NextLevel and LoadBonusStage
 * tear the scene down and rebuild it. Much of the flow runs in delayed callbacks, so later steps
 * check the car, stage and robot handles again before they use them.
 */
#include "game/garage/GarageManager.h"
#include "game/flow/MainManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/SceneSingleton.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/FloatText.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/tween/Tween.h"
#include "game/catalog/ContentNames.h"
#include "game/enemies/BigClown.h"
#include "game/enemies/Zombie.h"
#include "game/enemies/ZombieClownController.h"
#include "game/flow/Money.h"
#include "game/session/ResMgr.h"
#include "game/flow/SessionLinks.h"
#include "game/flow/StageMgr.h"
#include "game/services/HollyfenMgr.h"
#include "game/services/sdk/HollyfenSDK.h"
#include "game/session/Global.h"
#include "game/sound/AudioManager.h"
#include "game/vehicle/CarCameraFollow.h"
#include "game/vehicle/CarEngine.h"
#include "game/vehicle/CarUserControl.h"

REGISTER_COMPONENT(MainManager);

// Everything below game/flow finds the session through its face.
static const bool kSessionFound = (Session::SetFinder([]() -> Session* { return MainManager::Instance(); }), true);

namespace {

using Effect = ContentNames::Effect;
using engine::GameObject;
using engine::Time;

constexpr float kLevelWonTimeScale = 0.1f;
constexpr float kWreckTimeScale = 0.4f;
// Being game time, it lasts longer for the player: 5 s of real time at scale 0.1 and 1.25 s at
// scale 0.4.
constexpr float kSlowMotionSeconds = 0.5f;  // of game time, for both slow motions
constexpr float kFireworksSeconds = 3;
constexpr float kRobotBehindCar = 4;        // units along -x
// The grab (3 s), the stomp (4.3 s) and the next stage (5 s) all count from the robot's placing
// and must keep this order, since NextStage destroys the stage that holds the robot.
constexpr float kRobotGrabSeconds = 3;      // after the robot is placed
constexpr float kRobotStompSeconds = 4.3f;
constexpr float kNextStageSeconds = 5;
constexpr float kStompEffectSeconds = 2;
constexpr float kSteeringBackSeconds = 1;   // after a stage change
constexpr float kChangeCarEffectSeconds = 1;
constexpr glm::vec3 kStompOffset{3.5f, 0.5f, -1.6f};
constexpr glm::vec3 kFlyInOffset{-10, 10, 0};
constexpr float kFlyInSeconds = 1;
constexpr float kLandingDustSeconds = 1;
constexpr float kCoinsBurstSeconds = 1.5f;
constexpr float kDropSeconds = 1.8f;
constexpr float kMoneyEffectSeconds = 2;
constexpr glm::vec3 kCoinsBurstOffset{0, 0.6f, 0};
constexpr glm::vec3 kClownRaise{0, 0.1f, 0};
constexpr float kClownAppearEffectSeconds = 2;
constexpr float kClownShowSeconds = 1;
constexpr glm::vec3 kDropEffectLocal{0, 0.1f, 0};
constexpr glm::vec3 kCollectEffectOffset{0, 0.6f, 0};
constexpr glm::vec3 kSparkleOffset{0, 1.5f, 0};

engine::Scene* ActiveScene() { return engine::Engine::ActiveScene(); }

void Destroy(engine::Object* object, float delay = 0) {
  // Null is let through, so callers can pass the result of a lookup or an emptied handle
  // unchecked.
  if (object) ActiveScene()->Destroy(object, delay);
}

// Effects are restarted by hiding and showing them.
void Restart(GameObject& effect) {
  effect.SetActive(false);
  effect.SetActive(true);
}

// "Effect/" + name through the loader, as a child of `parent` (none when null) at the world
// position `pos`; null when the effect does not exist.
GameObject* PlaceEffect(const std::string& name, GameObject* parent, const glm::vec3& pos) {
  ResMgr* loader = ResMgr::Instance();
  GameObject* effect = loader ? loader->LoadEffect(name) : nullptr;
  if (!effect) return nullptr;
  if (parent) effect->transform().SetParent(&parent->transform());
  // Set after parenting, so that `pos` holds in world space whatever the parent's own transform
  // is.
  effect->transform().SetPosition(pos);
  return effect;
}

}  // namespace

void MainManager::DeclareFields(engine::Fields<MainManager>& f) {
  f.Add("GameStage", &MainManager::GameStage);
  f.Add("MaxLevel", &MainManager::MaxLevel);
  f.Add("BonusStageLevels", &MainManager::BonusStageLevels);
  f.Add("StageDistance", &MainManager::StageDistance);
  f.Add("angleTime", &MainManager::angleTime);
}

MainManager* MainManager::Instance() { return engine::SceneSingleton<MainManager>::Get("MainManager"); }

// Stage 2 with 3 levels won gives 2 + 30 + 10 = 42. The numbers of neighbouring levels stay apart
// as long as a level has at most ten stages.
int MainManager::QuestIndex() const { return GameStage + CurUserLevel * 10 + 10; }

// ---- Creation, focus and quit ------------------------------------------------------------------

void MainManager::Awake() {
  if (engine::Camera* main = engine::Camera::Main()) carCameraFollow = main->gameObject().GetComponent<CarCameraFollow>();
  ZombieClownPrefab = engine::Resources::Load(ContentNames::Template::kZombieClown);
  cameraTran = GetScene()->Find("UICamera");
  UICamera = cameraTran ? cameraTran->GetComponent<engine::Camera>() : nullptr;
  Global::Instance().LoadConfig();
}

void MainManager::Start() {
  // The saved progress has to be read first: InitGame picks the stages to load from the GameLevel
  // set there.
  InitGameData();
  InitGame();
}

void MainManager::SetBigTotalMoney(const BigInteger& money) {
  // Writes the bank to the store at once. AddMoney and SpendMoney change just the member here, and
  // the loss of focus or the quit writes it out.
  bigTotalMoney_ = money;
  Global::Instance().SetTotalMoney(money);
}

void MainManager::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus && !storeErased_) Global::Instance().SetTotalMoney(bigTotalMoney_);
}

void MainManager::OnApplicationQuit() {
  if (storeErased_) return;
  Global& global = Global::Instance();
  global.SetTotalMoney(bigTotalMoney_);
  // The two first-session records are sent while the flag is still 0. Setting it to 1 afterwards
  // keeps later quits from sending them again.
  if (global.GameFirst() != 0) return;
  HollyfenMgr::ClickRecordString(HollyfenMgr::_00002, engine::FloatText(static_cast<float>(Time::RealTime())));
  HollyfenMgr::ClickRecordString(HollyfenMgr::_00003, std::to_string(global.GameCount()));
  global.SetGameFirst(1);
}

void MainManager::StartOverFromFreshStore() {
  // From here on neither losing focus nor quitting writes the bank, which would otherwise put the
  // old money back into the erased store.
  storeErased_ = true;
  Global::Instance().ClearData();
}

// ---- Launch and level set-up -------------------------------------------------------------------

void MainManager::InitGameData() {
  Global& global = Global::Instance();
  CarName = global.GameCarName();
  CurUserLevel = global.CurUserLevel();
  BonusStage = global.BonusStage();
  bigTotalMoney_ = global.TotalMoney();
  SessionLinks::InitScreens();
  RefreshBonusProgress();
  // Levels count from 1 and CurUserLevel is the number won, so 3 won means level 4 is next.
  // InitGame caps GameLevel at MaxLevel, while the number shown goes on rising.
  GameLevel = CurUserLevel + 1;
  SessionLinks::ShowLevelNumber(CurUserLevel + 1);
}

void MainManager::RefreshBonusProgress() {
  // BonusStage is the index of the next bonus stage, so once it has passed the end of the list
  // there is none ahead and 0 is handed over as its level.
  const bool ahead = BonusStage >= 0 && BonusStage < static_cast<int>(BonusStageLevels.size());
  SessionLinks::RefreshBonusProgress(ahead, CurUserLevel, ahead ? BonusStageLevels[BonusStage] : 0);
}

void MainManager::InitGame() {
  Time::SetTimeScale(1);
  IsGameLevel = true;
  InBonusStage = false;
  CarName = Global::Instance().GameCarName();
  if (GameLevel > MaxLevel) GameLevel = MaxLevel;
  CreateCar(CarName);
  // The order matters from here: the stages must exist before one is shown, its car point is found
  // through the shown stage, and InitZombie shares out the figures that InitLevelData reads.
  BuildLevelStages();
  ShowActiveStage();
  TakeCarOnCarPoint();
  InitLevelData();
  InitZombie();
  // The first run starts before its level exists; its stage dots were drawn for no stages.
  if (SessionLinks::CanDrift()) SessionLinks::ShowLevelStage(CurUserLevel + 1, GameStage, MaxStage, false);
}

void MainManager::CreateCar(const std::string& carName) {
  auto car = engine::Resources::Load(ContentNames::kCarFolder + carName);
  // A missing template leaves GameCar null, so the code that follows has to test it.
  GameCar = car ? car->Instantiate(*GetScene()) : nullptr;
  if (GameCar) SessionLinks::FitPropMount(*GameCar);
}

// The car chosen in the garage takes the stage (ChangeCar), no longer a lent one.
void MainManager::LeaveGarage() {
  SessionLinks::ReturnFromGarage();
  EndTrialCar();
  ChangeCar();
}

bool MainManager::HasCarToLend() const {
  const GarageManager* garage = GarageManager::Instance();
  return garage && !garage->AllUnlockCar();
}

void MainManager::ShowCarToLend(bool show) {
  GarageManager* garage = GarageManager::Instance();
  if (!garage) return;
  if (show) garage->LoadRandomCar();
  garage->ShowCarEff(show, false);
  garage->ShowGarageCamera(show);
}

void MainManager::StartRunWithLentCar() {
  GarageManager* garage = GarageManager::Instance();
  if (!garage || !garage->UseRandomCar()) return;
  ShowCarToLend(false);
  SessionLinks::OpenRunScreensFromHome();
  StartGame();
}

void MainManager::ShowCarInShowroom(bool show) {
  GarageManager* garage = GarageManager::Instance();
  if (!garage) return;
  if (show) return garage->LoadTryCarObj(false, UseRandomCarName);
  garage->ShowGarageCamera(false);
}

void MainManager::DestroyCar() {
  Destroy(GameCar.Get());
  GameCar = nullptr;
  // Cleared here as well because CreateCar sets GameCar alone; until the new engine is looked up,
  // UseProp and ExplodeCar do nothing.
  mCarEngine = nullptr;
}

void MainManager::BuildLevelStages() {
  const auto stages = engine::Resources::LoadAll(ContentNames::kGameSceneFolder + std::to_string(GameLevel));
  MaxStage = static_cast<int>(stages.size());
  GameStages.clear();
  for (size_t k = 0; k < stages.size(); ++k) {
    GameObject* stage = stages[k]->Instantiate(*GetScene(), &transform());
    // Stages stand in a row along x: with a StageDistance of 100 the third one is at x = 200. They
    // stay hidden until ShowActiveStage wakes one.
    stage->transform().SetPosition({StageDistance * static_cast<float>(k), 0, 0});
    stage->SetActive(false);
    GameStages.emplace_back(stage);
  }
}

void MainManager::ShowActiveStage() {
  // GameStage counts from 1, so stage 1 is GameStages[0]. A number outside the list leaves
  // GameScene null instead of reading past its end.
  const bool inLevel = GameStage >= 1 && GameStage <= static_cast<int>(GameStages.size());
  GameScene = inLevel ? GameStages[GameStage - 1] : nullptr;
  if (GameScene) GameScene->SetActive(true);
  IsStopGame = false;
}

engine::Transform* MainManager::CarPoint() const {
  return GameScene ? GameScene->transform().Find(ContentNames::Child::kCarPoint) : nullptr;
}

// The new car's controller is taken over; a car that has one is followed and parked on the
// stage's "CarPoint" (one without stays where its template puts it).
void MainManager::TakeCarOnCarPoint() {
  mCarEngine = GameCar ? GameCar->GetComponent<CarEngine>() : nullptr;
  if (!mCarEngine) return;
  SessionLinks::CameraFollow(carCameraFollow.Get(), &GameCar->transform());
  ParkCarOnCarPoint();
}

void MainManager::ParkCarOnCarPoint() {
  engine::Transform& car = GameCar->transform();
  if (engine::Transform* point = CarPoint()) car.SetPositionAndRotation(point->Position(), point->Rotation());
  else car.SetPositionAndRotation(glm::vec3(0), glm::quat(1, 0, 0, 0));
}

// ---- A run -------------------------------------------------------------------------------------

void MainManager::StartGame() {
  SessionLinks::SetCanDrift(true);
  SessionLinks::ShowLevelStage(CurUserLevel + 1, GameStage, MaxStage, false);
  ReportQuestBegin();
}

void MainManager::ReportQuestBegin() const {
  // StartGame and InitStage both come through here, so later stages of a level report their own
  // beginning. DestroyZombie reports the completion and OverGame the failure under the same index.
  HollyfenSDK::LogQuestBegin(QuestIndex());
  HollyfenMgr::ClickRecordInt(HollyfenMgr::_00015, QuestIndex());
}

void MainManager::StopGame() {
  if (!GameCar) return;
  SessionLinks::HaltCar(mCarEngine.Get());
  SessionLinks::SetCanDrift(false);
}

void MainManager::UseProp(int propid) {
  if (mCarEngine) mCarEngine->CreateProp(propid);
}

void MainManager::EquipProp(int propid) {
  if (!GameCar) return;
  SessionLinks::SetCanDrift(false);
  // Without gravity the car stays in the rig's seat for the whole fitting; ReleaseFittedCar turns
  // it on again.
  if (auto* body = GameCar->GetComponent<engine::Rigidbody>()) body->SetUseGravity(false);
  engine::Transform& car = GameCar->transform();
  auto rigTemplate = engine::Resources::Load(ContentNames::Template::kFittingRig);
  if (GameObject* rig = rigTemplate ? rigTemplate->Instantiate(*GetScene()) : nullptr) {
    rig->transform().SetPositionAndRotation(car.Position(), car.Rotation() * engine::math::AngleAxis(180, {0, 1, 0}));
    if (engine::Transform* seat = rig->transform().Find(ContentNames::Child::kFittingRigCar)) car.SetParent(seat);
  }
  // The callback keeps this very car rather than reading GameCar later, so a car swapped in during
  // the fitting is not released in its place.
  engine::Handle<GameObject> fitted(GameCar.Get());
  DelayExec(kFittingSeconds, [this, fitted, propid] {
    if (GameObject* c = fitted.Get()) ReleaseFittedCar(*c, propid);
  });
}

void MainManager::ReleaseFittedCar(GameObject& car, int propid) {
  // The car leaves the rig before physics and steering come back, and the prop is pressed last,
  // once the car is free to use it.
  car.transform().SetParent(nullptr);
  if (auto* body = car.GetComponent<engine::Rigidbody>()) body->SetUseGravity(true);
  SessionLinks::SetCanDrift(true);
  SessionLinks::PressPropButton(propid);
}

std::vector<engine::Transform*> MainManager::GetMissileTarget() {
  std::vector<engine::Transform*> targets;
  if (ObjZombies.empty()) return targets;
  const int live = static_cast<int>(ObjZombies.size());
  for (int i = 0; i < kMissileTargets; ++i) {
    // Each zombie gets one missile first and the rest pick at random. With 2 zombies and 5
    // missiles, the first two go to zombies 0 and 1 and the other three to either. Emptied handles
    // are skipped, so fewer targets may come back.
    const int pick = i < live ? i : engine::Random::Range(0, live);
    Zombie* zombie = ObjZombies[static_cast<size_t>(pick)].Get();
    if (zombie) targets.push_back(&zombie->transform());
  }
  return targets;
}

void MainManager::LoadPropProcess(int propid, float process) { SessionLinks::LoadPropProcess(propid, process); }

void MainManager::DestroyZombie(Zombie* zombie, bool createClown) {
  auto it = std::find(ObjZombies.begin(), ObjZombies.end(), zombie);
  // A zombie that is not in the list is neither destroyed nor counted, so a second report of the
  // same death does not raise the kill count.
  if (zombie && it != ObjZombies.end()) {
    ObjZombies.erase(it);
    Destroy(&zombie->gameObject());
    ++ClearZombieCount;
  }
  // With createClown the stage stays open even when the list is empty, because a clown is about to
  // join it through CreateZombieClown.
  if (createClown || !ObjZombies.empty()) return;
  HollyfenSDK::LogQuestCompleted(QuestIndex());
  HollyfenMgr::ClickRecordInt(HollyfenMgr::_00016, QuestIndex());
  ObjZombies.clear();
  IsStopGame = true;
  // A bonus stage is a level of one stage.
  if (!InBonusStage && GameStage != MaxStage) {
    PlayStage();
    return;
  }
  LevelWon();
}

void MainManager::LevelWon() {
  // The lent car's name is dropped with the win, so later stages go back to the player's own car.
  UseRandomCarName.clear();
  SessionLinks::SetCanDrift(false);
  SessionLinks::CameraZoom(carCameraFollow.Get());
  SessionLinks::CelebrateLevelWon();
  Time::SetTimeScale(kLevelWonTimeScale);
  // Queued with the same delay as the callback below, so the fireworks start as the slow motion
  // ends.
  DelayExec(kSlowMotionSeconds, [this] { LaunchFireworks(); });
  SessionLinks::TurnCar(mCarEngine.Get(), angleTime);
  DelayExec(kSlowMotionSeconds, [this] {
    Time::SetTimeScale(1);
    StopGame();
    SessionLinks::CheckPropUnLock();
    // MoneySuccess is the sum over the stages played: InitLevelData adds each stage's share, so
    // stages worth 100 and 150 give 250.
    SessionLinks::OpenLevelWonResult(MoneySuccess);
  });
}

void MainManager::LaunchFireworks() {
  ResMgr* loader = ResMgr::Instance();
  GameObject* fireworks = loader ? loader->LoadEffect(Effect::kFireworks) : nullptr;
  if (!fireworks) return;
  if (GameCar) fireworks->transform().SetPositionAndRotation(GameCar->transform().Position(), GameCar->transform().Rotation());
  Restart(*fireworks);
  Destroy(fireworks, kFireworksSeconds);
}

// ---- Stage transition --------------------------------------------------------------------------

void MainManager::PlayStage() {
  // Raised at once, before the turn, because the stage-clear banner starts when it sees this count
  // go up.
  ++StagesCleared;
  SessionLinks::SetCanDrift(false);
  SessionLinks::TurnCar(mCarEngine.Get(), angleTime);
  DelayExec(angleTime, [this] {
    StopGame();
    // A robot still present means that a throw is under way with its own NextStage already queued;
    // a second one would skip a stage.
    if (ObstacleObj) return;
    PlaceThrowingRobot();
  });
}

// The next stage follows on its timetable even when the robot cannot be placed, so that a
// content fault never leaves the player in a stage that has ended.
void MainManager::PlaceThrowingRobot() {
  // Set together with the delayed NextStage, so that SecondsToStageCut counts down to the moment
  // the stages are really swapped.
  stageCutDue_ = Time::Now() + kNextStageSeconds;
  DelayExec(kNextStageSeconds, [this] { NextStage(); });
  auto robotTemplate = engine::Resources::Load(ContentNames::Template::kRobot);
  if (!robotTemplate || !GameScene) {
    engine::Log::Error(std::string("The stage-end throw has no ") + (GameScene ? "robot template " : "stage for the robot ") +
                       ContentNames::Template::kRobot + "; moving on to the next stage");
    return;
  }
  // As a child of the stage, the robot goes away when NextStage destroys that stage.
  GameObject* robot = robotTemplate->Instantiate(*GetScene(), &GameScene->transform());
  ObstacleObj = robot;
  SessionLinks::MakeRobotScenery(*robot);

  const glm::vec3 carPos = GameCar ? GameCar->transform().Position() : glm::vec3(0);
  // A car at x = 20 puts the robot at x = 16, facing it along +x, and the camera's frame glides to
  // x = 18 halfway between them.
  const glm::vec3 robotPos = carPos - glm::vec3(kRobotBehindCar, 0, 0);
  glm::vec3 toCar = carPos - robotPos;
  toCar.y = 0;
  robot->transform().SetPositionAndRotation(robotPos, engine::math::LookRotation(toCar, {0, 1, 0}));
  // The camera pans from the car to hold both it and the robot from above.
  engine::Tween::Move(FrameAt(carPos), (carPos + robotPos) * 0.5f, kFramingSeconds).SetEase(engine::EaseType::InOutSine);
  SessionLinks::PlayRobotThrow(*robot);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayObstacleThrowCar();

  DelayExec(kRobotGrabSeconds, [this] { RobotGrabsCar(); });
  DelayExec(kRobotStompSeconds, [this] { RobotStomps(); });
}

void MainManager::RobotGrabsCar() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayFlyCar();
  engine::Transform* grip = ObstacleObj ? ObstacleObj->transform().Find(ContentNames::Child::kRobotGrip) : nullptr;
  if (!grip || !GameCar) return;
  // Done before the car is hung on the grip, so that neither physics nor its own controls move it
  // against the robot's hand.
  StripHeldCar();
  // Held wheels down on its own heading, so the camera above keeps seeing its roof.
  engine::Transform& car = GameCar->transform();
  glm::vec3 heading = car.Forward();
  heading.y = 0;
  // A car pointing almost straight up or down has next to no flat heading, and normalising that
  // would divide by about zero, so it keeps the rotation it has.
  const glm::quat upright = glm::length(heading) > 1e-4f ? engine::math::LookRotation(glm::normalize(heading)) : car.Rotation();
  car.SetParent(grip, false);
  car.SetLocalPosition(glm::vec3(0));
  // A world rotation, set after parenting so that the grip's own tilt does not carry over to the
  // car.
  car.SetRotation(upright);
}

void MainManager::StripHeldCar() {
  Destroy(GameCar->GetComponent<engine::Rigidbody>());
  Destroy(GameCar->GetComponent<CarEngine>());
  Destroy(GameCar->GetComponent<CarUserControl>());
  // With the engine gone from the held car, UseProp and ExplodeCar pass it by.
  mCarEngine = nullptr;
}

void MainManager::RobotStomps() {
  if (!ObstacleObj || !GameScene) return;
  GameObject* stomp = PlaceEffect(Effect::kRobotStomp, GameScene.Get(), ObstacleObj->transform().Position() + kStompOffset);
  if (!stomp) return;
  stomp->SetActive(true);
  Destroy(stomp, kStompEffectSeconds);
}

void MainManager::NextStage() {
  // Marks the cut for the curtain: the time since it starts at 0 here, and clearing the due time
  // stops the countdown.
  lastStageCut_ = Time::Now();
  stageCutDue_ = -1;
  DestroyCar();
  Destroy(GameScene.Get());
  GameScene = nullptr;
  ObjZombies.clear();
  GameStage += 1;
  // With 3 stages, stage 4 wraps round to 1.
  if (GameStage > MaxStage) GameStage = 1;
  InitStage();
  SessionLinks::TapCheckProp();
  SessionLinks::ShowLevelStage(CurUserLevel + 1, GameStage, MaxStage, true);
  if (GameStage == MaxStage) SessionLinks::ShowLastStage();
  // The delay equals the length of the fly-in, 1 s, so the player does not steer a car that is
  // still in the air. If no car could be made, steering stays off.
  DelayExec(kSteeringBackSeconds, [this] {
    if (GameCar) SessionLinks::SetCanDrift(true);
  });
}

void MainManager::InitStage() {
  Time::SetTimeScale(1);
  CarName = Global::Instance().GameCarName();
  // A car taken by name outlasts a stage change; without one the garage's choice drives on.
  if (!UseRandomCarName.empty()) CarName = UseRandomCarName;
  CreateCar(CarName);
  ShowActiveStage();
  mCarEngine = GameCar ? GameCar->GetComponent<CarEngine>() : nullptr;
  // Null when the car has no engine or the stage has no car point; then there is no fly-in, and a
  // car with an engine is put at the origin.
  engine::Transform* landing = mCarEngine ? CarPoint() : nullptr;
  if (landing) FlyCarIn(*landing);
  else if (mCarEngine) GameCar->transform().SetPositionAndRotation(glm::vec3(0), glm::quat(1, 0, 0, 0));
  InitLevelData();
  InitZombie();
  // Comes after InitZombie, because it looks for the nearest zombie in the list filled there.
  if (landing) FrameLanding(*landing);
  ReportQuestBegin();
}

void MainManager::FlyCarIn(engine::Transform& point) {
  engine::Transform& car = GameCar->transform();
  FrameAt(point.Position());
  // For a landing at (50, 0, 0) the flight starts at (40, 10, 0).
  car.SetPosition(point.Position() + kFlyInOffset);
  // The engine is off while the tween moves the car, so the two do not both drive it; CarLanded
  // turns it on.
  mCarEngine->EnableCar(false);
  // A handle rather than the reference, since the point belongs to the stage, which may be
  // destroyed before the car lands.
  engine::Handle<engine::Transform> landing(&point);
  engine::Tween::Move(car, point.Position(), kFlyInSeconds)
      .SetEase(engine::EaseType::InQuart)
      .OnComplete([this, landing] { CarLanded(landing.Get()); });
  engine::Tween::Rotate(car, point.Rotation(), kFlyInSeconds);
}

void MainManager::FrameLanding(const engine::Transform& point) {
  const glm::vec3 land = point.Position();
  glm::vec3 toward(0);
  float nearest = std::numeric_limits<float>::infinity();
  for (const auto& zombie : ObjZombies) {
    if (!zombie) continue;
    glm::vec3 to = zombie->transform().Position() - land;
    // Distances are taken on the ground, so a difference in height does not change which zombie is
    // nearest.
    to.y = 0;
    if (glm::length(to) < nearest) {
      nearest = glm::length(to);
      toward = to;
    }
  }
  // At most half the way to the zombie, and never beyond kFramingReach. With a nearest zombie 8
  // away and a reach of 3 it is min(4, 3) = 3, so the frame lies 3/8 of the way along.
  const float reach = std::min(nearest * 0.5f, kFramingReach);
  // With no zombie the distance is infinite, and with one right on the landing it is 0. Neither
  // gives a direction to divide by, so the landing itself is framed.
  const glm::vec3 framed = nearest > 0 && nearest < std::numeric_limits<float>::infinity() ? land + toward * (reach / nearest) : land;
  // Ends at the landing in the same time as the flight, so the camera is there when CarLanded
  // hands it back to the car.
  engine::Tween::Move(FrameAt(framed), land, kFlyInSeconds).SetEase(engine::EaseType::InOutSine);
}

engine::Transform& MainManager::FrameAt(const glm::vec3& at) {
  // One object is made on first use and then reused by the robot scene and the landings.
  if (!framing_) framing_ = GetScene()->CreateObject("StageFraming");
  engine::Transform& framing = framing_->transform();
  // A move still running from an earlier framing would drag the object away from its new place.
  engine::Tween::KillTarget(framing);
  framing.SetPosition(at);
  SessionLinks::CameraFollow(carCameraFollow.Get(), &framing);
  return framing;
}

double MainManager::SecondsToStageCut() const {
  // The negative value means that no cut is planned. Infinity lets callers do their sums without a
  // special case, and a cut that is overdue counts as 0 s away.
  return stageCutDue_ >= 0 ? std::max(0.0, stageCutDue_ - Time::Now()) : std::numeric_limits<double>::infinity();
}

double MainManager::SecondsSinceStageCut() const {
  return lastStageCut_ >= 0 ? Time::Now() - lastStageCut_ : std::numeric_limits<double>::infinity();
}

void MainManager::CarLanded(engine::Transform* point) {
  // A landing point that went with its stage costs just the dust; the camera and the engine are
  // still given back.
  if (point) {
    ResMgr* loader = ResMgr::Instance();
    if (GameObject* dust = loader ? loader->LoadEffect(Effect::kCarLandingDust) : nullptr) {
      dust->transform().SetPositionAndRotation(point->Position(), point->Rotation());
      Destroy(dust, kLandingDustSeconds);
    }
  }
  if (GameCar) SessionLinks::CameraFollow(carCameraFollow.Get(), &GameCar->transform());
  if (CarEngine* car = mCarEngine.Get()) {
    car->DoSpringback();
    car->EnableCar(true);
  }
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayCarDown();
}

// ---- Car swap ----------------------------------------------------------------------------------

void MainManager::ChangeCar() {
  SessionLinks::SetCanDrift(false);
  CarName = Global::Instance().GameCarName();
  SwapCar(CarName);
  RefreshBonusProgress();
}

void MainManager::ChangeCarByName(const std::string& carName) {
  // Remembered so that InitStage and ContinueGame build this car again, until LevelWon or
  // NextLevel clears the name.
  UseRandomCarName = carName;
  SessionLinks::SetCanDrift(false);
  SwapCar(carName);
  if (!GameCar) return;
  if (GameObject* swap = PlaceEffect(Effect::kChangeCar, GameCar.Get(), GameCar->transform().Position())) {
    Restart(*swap);
    Destroy(swap, kChangeCarEffectSeconds);
  }
}

void MainManager::SwapCar(const std::string& carName) {
  DestroyCar();
  CreateCar(carName);
  mCarEngine = GameCar ? GameCar->GetComponent<CarEngine>() : nullptr;
  if (mCarEngine) SessionLinks::CameraFollow(carCameraFollow.Get(), &GameCar->transform());
  // Needs a stage to park on; with no stage shown the new car stays where its template puts it.
  if (GameCar && GameScene) ParkCarOnCarPoint();
}

// ---- Wreck, continue, retry, next level --------------------------------------------------------

void MainManager::ExplodeCar() {
  if (mCarEngine) mCarEngine->ExplodeCar();
}

void MainManager::OverGame() {
  HollyfenSDK::LogQuestFailed(QuestIndex());
  HollyfenMgr::ClickRecordInt(HollyfenMgr::_00017, QuestIndex());
  ZombieDieEffs.clear();
  IsStopGame = true;
  StopGame();
  SessionLinks::CameraZoom(carCameraFollow.Get());
  Time::SetTimeScale(kWreckTimeScale);
  // Half a second of game time at scale 0.4 is 1.25 s for the player. The scale goes back to 1
  // before the offer opens.
  DelayExec(kSlowMotionSeconds, [this] {
    Time::SetTimeScale(1);
    SessionLinks::OpenContinueOffer(ClearZombieCount, AllZombieCount);
  });
}

void MainManager::ContinueGame() {
  SessionLinks::TapCheckProp();
  SessionLinks::ResumeRunScreens();
  DestroyCar();
  Time::SetTimeScale(1);
  // Set for a continued bonus stage too. InBonusStage stays true, and that pair is what tells
  // NextLevel that a level was won.
  IsGameLevel = true;
  if (!UseRandomCarName.empty()) CarName = UseRandomCarName;
  // The car alone is made anew; the stage and the zombies left in it stay as they were at the
  // wreck.
  CreateCar(CarName);
  IsStopGame = false;
  if (GameCar) {
    // The effect hangs on the car before it is parked, so TakeCarOnCarPoint carries it along to
    // the car point.
    if (GameObject* swap = PlaceEffect(Effect::kChangeCar, GameCar.Get(), GameCar->transform().Position())) {
      Restart(*swap);
      Destroy(swap, kChangeCarEffectSeconds);
    }
  }
  TakeCarOnCarPoint();
  SessionLinks::UpdateRobotOrigins(GameScene.Get());
  StartGame();
}

void MainManager::RetryGame(bool retryStage) {
  ClearGameScene();
  if (!retryStage) {
    GameStage = 1;
    // Zeroed before InitGame, because InitLevelData adds the stage's amounts to whatever stands
    // here.
    MoneySuccess = 0;
    MoneyFailed = 0;
  }
  InitGame();
  ClearClownCount = 0;
  SessionLinks::SetCanDrift(false);
  SessionLinks::CheckPropUnLock();
  SessionLinks::ClosePropArr();
  SessionLinks::ReturnHomeScreens();
  RefreshBonusProgress();
  HideUIStage();
}

// A bonus stage won as such leaves the level to come as it was; one won after a continue counted
// as a level won, so the next level follows.
void MainManager::NextLevel() {
  // An ordinary level gives true. A bonus stage gives false, or true after ContinueGame has set
  // IsGameLevel.
  const bool levelWon = !InBonusStage || IsGameLevel;
  UseRandomCarName.clear();
  ClearGameScene();
  MoneySuccess = 0;
  MoneyFailed = 0;
  // After a plain bonus stage the number stays, so InitGame builds the level that was due before
  // it.
  if (levelWon) GameLevel += 1;
  GameStage = 1;
  // Past the last level, any earlier one (never the last itself).
  if (GameLevel > MaxLevel) GameLevel = engine::Random::Range(1, MaxLevel);
  InitGame();
  SessionLinks::ClosePropArr();
  RefreshBonusProgress();
  SessionLinks::ShowLevelNumber(CurUserLevel + 1);
  // The clown bonus plays over the freshly built level, and just when clowns were counted.
  // FinishClownBonus resets the count so that the next level does not start it again.
  if (ClearClownCount <= 0) return;
  SessionLinks::StartClownBonus();
  CreateClickZombie();
}

void MainManager::LeaveRun() {
  // The run's pending steps must not act on the level that RetryGame is about to build.
  StopAllRoutines();
  // Emptied by hand so that the next PlayStage does not take the old robot for a throw under way
  // and stop there.
  ObstacleObj = nullptr;
  RetryGame(false);
}

void MainManager::ClearGameScene() {
  // The cut that was planned belongs to the stages being torn down; left set, it would still draw
  // the curtain.
  stageCutDue_ = -1;
  DestroyCar();
  for (auto& stage : GameStages) Destroy(stage.Get());
  GameStages.clear();
  // A bonus stage is not in GameStages, so the shown stage is destroyed in its own right.
  Destroy(GameScene.Get());
  GameScene = nullptr;
  ObjZombies.clear();
}

void MainManager::HideUIStage() { SessionLinks::HideLevelStage(CurUserLevel + 1); }

// ---- Bonus stages ------------------------------------------------------------------------------

bool MainManager::IsBonusStageReady() const {
  // With BonusStageLevels {5, 12} and one bonus stage won, BonusStage is 1 and the next opens at
  // 12 levels won. Once the list is used up none is ready.
  return BonusStage >= 0 && BonusStage < static_cast<int>(BonusStageLevels.size()) &&
         CurUserLevel >= BonusStageLevels[BonusStage];
}

void MainManager::LoadBonusStage() {
  if (!IsBonusStageReady()) return;
  ClearGameScene();
  InitBonusStage();
  if (GameCar) SessionLinks::SetCanDrift(true);
}

void MainManager::InitBonusStage() {
  Time::SetTimeScale(1);
  // Makes ResultShown raise the bonus stages won instead of the levels, and CreateMoneyEff pick
  // the bonus effect.
  IsGameLevel = false;
  InBonusStage = true;
  MoneySuccess = 0;
  MoneyFailed = 0;
  CarName = Global::Instance().GameCarName();
  CreateCar(CarName);
  // The index counts from 0 and the folder names from 1, so BonusStage 0 loads number 1.
  const std::string name = ContentNames::kGameBonusFolder + std::to_string(BonusStage + 1);
  auto stage = engine::Resources::Load(name);
  if (!stage) engine::Log::Error("There is no bonus stage " + name);
  GameScene = stage ? stage->Instantiate(*GetScene(), &transform()) : nullptr;
  IsStopGame = false;
  TakeCarOnCarPoint();
  InitLevelData();
  InitZombie();
}

// ---- Stage data --------------------------------------------------------------------------------

void MainManager::InitLevelData() {
  ZombieClownCount = 0;
  ClearZombieCount = 0;
  // The last clown settings seen carry over, so a level whose final stage has no clowns still has
  // an award and a tap count for its bonus.
  ClownClickAward = LastClownClickAward;
  ClownClickCount = LastClownClickCount;
  StageMgr* stage = GameScene ? GameScene->GetComponent<StageMgr>() : nullptr;
  if (!stage) return;
  Money = stage->Money;
  MoneyZombieCount = stage->MoneyZombieCount;
  ZombieClownCount = stage->ZombieClownCount;
  ZombieClownMoney = stage->ZombieClownMoney;
  ClownMoveSpeed = stage->ClownMoveSpeed;
  ClownRunRadius = stage->ClownRunRadius;
  // Added up rather than set, as the result of a level covers all its stages; Money above is set
  // anew for each one.
  MoneySuccess += stage->MoneySuccess;
  MoneyFailed += stage->MoneyFailed;
  if (stage->ZombieClownCount > 0) {
    ClownClickAward = LastClownClickAward = stage->ClownClickAward;
    ClownClickCount = LastClownClickCount = stage->ClownClickCount;
  }
  // Ids outside 1 to kPropCount unlock nothing, so 0 can stand for a stage without a prop.
  if (stage->UnlockPropId >= 1 && stage->UnlockPropId <= Global::kPropCount)
    Global::Instance().SetUnlockProp(stage->UnlockPropId, true);
}

void MainManager::InitZombie() {
  if (GameScene) {
    ObjZombies.clear();
    for (Zombie* zombie : GameScene->GetComponentsInChildren<Zombie>())
      if (zombie->Enabled()) ObjZombies.emplace_back(zombie);
  }
  // Includes the clowns still to come out of killed zombies, so it can be larger than the list at
  // this moment.
  AllZombieCount = static_cast<int>(ObjZombies.size()) + ZombieClownCount;
  if (!GameScene || ObjZombies.empty() || !GameScene->GetComponent<StageMgr>()) return;
  // Designers keep 1 <= MoneyZombieCount <= the zombies of the stage; outside that the stage
  // hands out nothing (no carriers) or stops at its last zombie.
  if (MoneyZombieCount <= 0) return;
  // The clowns' money is set aside first: 1000 with 2 clowns at 100 leaves 800, which is 100 each
  // for 8 carriers. The division drops the remainder, so 7 carriers get 114 each and 2 is not
  // handed out.
  const int64_t each = (Money - ZombieClownCount * ZombieClownMoney) / MoneyZombieCount;
  // A shuffled list of indexes, so no zombie is picked twice.
  const std::vector<int> order = GetIndexRandomNum(0, static_cast<int>(ObjZombies.size()));
  const int64_t carriers = std::min<int64_t>(MoneyZombieCount, static_cast<int64_t>(order.size()));
  for (int64_t i = 0; i < carriers; ++i) {
    Zombie* zombie = ObjZombies[order[i]].Get();
    zombie->SetMoney(each);
    // The first carriers also bring the clowns, so a stage cannot have more clowns than carriers.
    if (i < ZombieClownCount) zombie->SetCanCreateClown(true);
  }
}

std::vector<int> MainManager::GetIndexRandomNum(int minValue, int maxValue) {
  // Returns the whole numbers from minValue up to, but without, maxValue in random order. With
  // maxValue below minValue the result has the same length but holds zeros.
  const int length = std::abs(maxValue - minValue);
  std::vector<int> pool(length, 0);
  if (minValue < maxValue)
    for (int i = 0; i < length; ++i) pool[i] = minValue + i;
  std::vector<int> result(length);
  // A generator of its own, seeded from the game's random source (from the clock in play,
  // pinned in tests).
  engine::Random random(engine::Random::Global().NextU32());
  for (int i = 0; i < length; ++i) {
    const int r = length - 1 - i;
    const int j = r == 0 ? 0 : random.RangeInt(0, r);
    result[i] = pool[j];
    // The last number still unused fills the gap and the pool shrinks by one, so none repeats.
    // From {0, 1, 2}, drawing j = 0 twice gives 0, then 2, and the last left is 1.
    pool[j] = pool[r];
  }
  return result;
}

// ---- Kill rewards ------------------------------------------------------------------------------

void MainManager::CreateMoney(const glm::vec3& pos, int64_t money, ZombieType type) {
  const char* dropEffect = type == ZombieType::ZombieClown ? Effect::kMoneyIdleClown : Effect::kMoneyIdle;
  // The coins burst at 1.5 s and the pile follows at 1.8 s, so it appears out of the burst. Both
  // read GameScene when they fire, not when the zombie died.
  DelayExec(kCoinsBurstSeconds, [this, pos] {
    GameObject* burst = PlaceEffect(Effect::kCoinsBurstOut, GameScene.Get(), pos + kCoinsBurstOffset);
    if (!burst) return;
    Restart(*burst);
    Destroy(burst, kMoneyEffectSeconds);
  });
  DelayExec(kDropSeconds, [this, pos, money, type, dropEffect] { DropMoney(pos, money, type, dropEffect); });
}

void MainManager::CreateZombieClown(const glm::vec3& pos) {
  if (!ZombieClownPrefab) return;
  const glm::quat turn = engine::math::AngleAxis(engine::Random::Range(0.0f, 360.0f), engine::math::kUp);
  GameObject* clown = ZombieClownPrefab->Instantiate(pos + kClownRaise, turn, GameScene ? &GameScene->transform() : nullptr);
  if (auto* zombie = clown->GetComponent<Zombie>()) {
    zombie->SetMoney(ZombieClownMoney);
    if (auto* wander = clown->GetComponent<ZombieClownController>()) {
      wander->SetMoveSpeed(ClownMoveSpeed);
      wander->SetRunRadius(ClownRunRadius);
    }
    // Listed at once though hidden for another second, so that killing the other zombies meanwhile
    // does not end the stage.
    ObjZombies.emplace_back(zombie);
    clown->SetActive(false);
  }
  if (GameObject* appear = PlaceEffect(Effect::kClownAppear, GameScene.Get(), pos)) Destroy(appear, kClownAppearEffectSeconds);
  engine::Handle<GameObject> shown(clown);
  DelayExec(kClownShowSeconds, [shown] {
    // The clown is gone if its stage was torn down during the wait.
    if (!shown) return;
    shown->SetActive(true);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayCreateClown(engine::Random::Range(1, 3));
  });
}

// ---- The clown bonus ---------------------------------------------------------------------------

glm::vec3 MainManager::InterfacePoint(glm::vec2 screen) const {
  if (!UICamera || !cameraTran) return {0, 0, kClownIconDepth};
  // The pixel is taken at kClownIconDepth in front of the interface camera and turned into that
  // camera's local space, where the icons live. Without a camera the point lies straight ahead.
  return cameraTran->transform().InverseTransformPoint(UICamera->ScreenToWorldPoint({screen, kClownIconDepth}));
}

GameObject* MainManager::PlaceClownIcon(const glm::vec3& local) const {
  ResMgr* loader = ResMgr::Instance();
  GameObject* icon = cameraTran && loader ? loader->LoadEffect(Effect::kClownLogo) : nullptr;
  if (!icon) return nullptr;
  icon->transform().SetParent(&cameraTran->transform(), false);
  icon->transform().SetLocalPosition(local);
  return icon;
}

void MainManager::PopClownIcon(const char* effect, const glm::vec3& local) const {
  ResMgr* loader = ResMgr::Instance();
  GameObject* pop = cameraTran && loader ? loader->LoadEffect(effect) : nullptr;
  if (!pop) return;
  pop->transform().SetParent(&cameraTran->transform(), false);
  pop->transform().SetLocalPosition(local);
  Destroy(pop, kClownIconPopSeconds);
}

// The counter counts the clown when its head arrives (at once when no head can fly).
void MainManager::CreateClownDie(const glm::vec3& pos) {
  SessionLinks::LoadClownCounter();
  const engine::Camera* main = engine::Camera::Main();
  glm::vec2 counter;
  GameObject* icon = nullptr;
  // The clown's place in the world goes through the main camera to the screen and from there to
  // the interface, so the head starts where the player saw it die.
  if (main && SessionLinks::ClownIconScreenPoint(counter)) icon = PlaceClownIcon(InterfacePoint(glm::vec2(main->WorldToScreenPoint(pos))));
  if (!icon) return SessionLinks::UpdateClownCounter();
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayClownhead();
  engine::Tween::Scale(icon->transform(), kClownIconScale, kClownIconSeconds);
  engine::Handle<GameObject> flying(icon);
  engine::Tween::LocalMove(icon->transform(), InterfacePoint(counter), kClownIconSeconds)
      .SetEase(engine::EaseType::Linear)
      .OnComplete([this, flying] {
        // Counted before the icon is tested, so the clown still counts if its head has vanished on
        // the way.
        SessionLinks::UpdateClownCounter();
        if (!flying) return;
        const glm::vec3 last = flying->transform().LocalPosition();
        Destroy(flying.Get());
        PopClownIcon(Effect::kClownLogoArrive, last);
      });
}

void MainManager::CreateClickZombie() {
  glm::vec2 counter;
  GameObject* icon = SessionLinks::ClownIconScreenPoint(counter) ? PlaceClownIcon(InterfacePoint(counter)) : nullptr;
  // The flight is for show; without an icon the bonus goes straight on.
  if (!icon) return BigClownArrives();
  engine::Handle<GameObject> flying(icon);
  engine::Tween::LocalMove(icon->transform(), {0, 0, kClownIconDepth}, kClownIconSeconds)
      .SetEase(engine::EaseType::Linear)
      .OnComplete([this, flying] {
        if (flying) {
          const glm::vec3 last = flying->transform().LocalPosition();
          Destroy(flying.Get());
          PopClownIcon(Effect::kClownLogoToBigClown, last);
        }
        // Outside the test above, so the bonus goes on even when the icon was destroyed in flight.
        BigClownArrives();
      });
}

// Without an interface camera or the big clown's template there is nothing to tap: the reward
// is offered at once, so the bonus is never lost.
void MainManager::BigClownArrives() {
  GameObject* pedestal = nullptr;
  BigClown* big = cameraTran ? BigClown::Create(cameraTran->transform(), &pedestal) : nullptr;
  taizi = pedestal;
  bigClown = big;
  AnimClick = big ? big->Clips() : nullptr;
  ClickZombieCount = 0;
  if (!big) {
    engine::Log::Error("The clown bonus has no big clown to tap; its reward is offered at once");
    // The pedestal can exist without its clown, so it is cleared away here; a null one is ignored.
    Destroy(pedestal);
    taizi = nullptr;
    return SessionLinks::ShowClownResultPanel();
  }
  SessionLinks::ShowClownClickPanel();
}

// A stage's clown settings of 0 taps still take one.
void MainManager::ClickZombie() {
  const int taps = std::max(1, ClownClickCount);
  // With 3 taps the third is the last. Further ones are ignored until the delayed callback sets
  // the count back to 0.
  if (!bigClown || ClickZombieCount >= taps) return;
  ClickZombieCount += 1;
  const bool last = ClickZombieCount >= taps;
  bigClown->TakeHit(last);
  if (!last) return;
  DelayExec(kClownResultSeconds, [this] {
    Destroy(taizi.Get());
    taizi = nullptr;
    SessionLinks::ShowClownResultPanel();
    ClickZombieCount = 0;
  });
}

void MainManager::FinishClownBonus() {
  SessionLinks::CloseClownBonus();
  ClearClownCount = 0;
}

void MainManager::DropMoney(const glm::vec3& pos, int64_t money, ZombieType type, const char* dropEffect) {
  auto pile = engine::Resources::Load(ContentNames::Template::kMoney);
  if (!pile) return;
  GameObject* drop = pile->Instantiate(*GetScene(), GameScene ? &GameScene->transform() : nullptr);
  drop->transform().SetPosition(pos);
  // The leading :: names the component class, since inside this class Money is the stage's amount.
  if (auto* coins = drop->GetComponent<::Money>()) coins->Init(money, type);
  ResMgr* loader = ResMgr::Instance();
  if (GameObject* glow = loader ? loader->LoadEffect(dropEffect) : nullptr) {
    glow->transform().SetParent(&drop->transform(), false);
    glow->transform().SetLocalPosition(kDropEffectLocal);
    Restart(*glow);
  }
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayCreateMoney();
}

void MainManager::CreateMoneyEff(const glm::vec3& pos, const std::string& effName) {
  // Outside an ordinary level the caller's effect name is set aside for the bonus one.
  const std::string collect = IsGameLevel ? effName : std::string(Effect::kCoinCollectBonus);
  if (GameObject* e = PlaceEffect(collect, GameScene.Get(), pos + kCollectEffectOffset)) Destroy(e, kMoneyEffectSeconds);
  if (GameObject* e = PlaceEffect(Effect::kCoinPickupSparkle, GameScene.Get(), pos + kSparkleOffset))
    Destroy(e, kMoneyEffectSeconds);
}

void MainManager::AddZombieDieEff(GameObject* eff) {
  if (!eff) return;
  if (std::find(ZombieDieEffs.begin(), ZombieDieEffs.end(), eff) != ZombieDieEffs.end()) return;
  constexpr size_t kKeep = kMaxZombieDieEffs - 1;
  if (ZombieDieEffs.size() > kKeep) {
    // Makes room for one more. With a kMaxZombieDieEffs of 10, kKeep is 9: at 10 entries the
    // oldest one goes, and adding the new one brings the list back to 10.
    const auto oldest = ZombieDieEffs.begin() + static_cast<std::ptrdiff_t>(ZombieDieEffs.size() - kKeep);
    for (auto it = ZombieDieEffs.begin(); it != oldest; ++it) Destroy(it->Get());
    ZombieDieEffs.erase(ZombieDieEffs.begin(), oldest);
  }
  ZombieDieEffs.emplace_back(eff);
}

// ---- The bank, results and adverts -------------------------------------------------------------

void MainManager::AddMoney(int64_t amount) {
  const BigInteger old = bigTotalMoney_;
  bigTotalMoney_ = old + amount;
  // Gets both amounts so that the display can run from the old one to the new; the bank itself
  // already holds the full sum.
  SessionLinks::CountMoneyUp(bigTotalMoney_, old);
}

bool MainManager::SpendMoney(int64_t amount) {
  // Spending the exact balance is allowed, as 0 is not below 0. A refusal leaves both the bank and
  // the display untouched.
  if (bigTotalMoney_ - amount < 0) return false;
  bigTotalMoney_ = bigTotalMoney_ - amount;
  SessionLinks::UpdateMoney();
  return true;
}

// A won level raises the levels won; a won bonus stage raises the bonus stages won instead.
// Results shown are counted up to the tenth; the tenth primes the interstitial so that the first
// claim from it can already show one.
void MainManager::ResultShown(bool isSuccess) {
  Global& global = Global::Instance();
  // The increment comes first, so the member and the stored value stay equal.
  if (isSuccess && IsGameLevel) global.SetCurUserLevel(++CurUserLevel);
  else if (isSuccess) global.SetBonusStage(++BonusStage);
  if (global.GameInCount() > kInterstitialFromResult - 1) return;
  global.SetGameInCount(global.GameInCount() + 1);
  // Reached when the count goes from 9 to 10. From then on the test above returns early, so the
  // priming happens once.
  if (global.GameInCount() == kInterstitialFromResult) PlayLevelCount = kClaimsPerInterstitial;
}

bool MainManager::IsInterstitialDue() const {
  // Both must hold: enough results shown since the game was first played, and enough claims since
  // PlayLevelCount last started over.
  return Global::Instance().GameInCount() >= kInterstitialFromResult && PlayLevelCount >= kClaimsPerInterstitial;
}

// ---- The run HUD, for the world's objects ------------------------------------------------------

void MainManager::ShowTargetArrow(GameObject& target, glm::vec2 dir, int num) {
  SessionLinks::ShowTargetArrow(target, dir, num);
}

void MainManager::HideTargetArrow(const GameObject& target) { SessionLinks::HideTargetArrow(target); }

void MainManager::HideSteeringGuide() { SessionLinks::HideSteeringGuide(); }
