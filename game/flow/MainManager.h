#pragma once
// The session controller: owns the current level (its stage objects side by side along x),
// the one car, the live zombies of the active stage and the player's money while the game
// runs, and every transition of a run: set-up at launch, start of a run, the change from one
// stage to the next, the won level, the wreck, the continue, the retry and the next level.
// Every wait is a DelayExec in game time, so slow motion stretches it.
//
// It implements the session's face (game/session/Session.h), through which every other folder
// reaches it, and it is the one place that calls the screens, the car, steering and the camera
// (through SessionLinks). The rules of a session live here: progression, the interstitial
// cadence, the trial car, the bank.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/resources/Template.h"
#include "game/session/ZombieType.h"
#include "game/session/BigInteger.h"
#include "game/session/Session.h"

namespace engine {
class Camera;
class ClipPlayer;
}
class BigClown;
class CarCameraFollow;
class CarEngine;
class Zombie;

class MainManager : public engine::Component, public Session {
 public:
  // Scene settings (set on the scene object).
  int GameStage = 1;  // active stage, counted from 1
  int MaxLevel = 1;   // level folders shipped: "Prefabs/GameScene/1" ... MaxLevel
  std::vector<int> BonusStageLevels = {3, 8};
  float StageDistance = 500;  // x distance between neighbouring stage objects
  float angleTime = 1;        // the car's turn at a stage end, and the wait before the robot

  // The current level and car.
  engine::Handle<CarCameraFollow> carCameraFollow;  // the chase camera on the main camera
  engine::Handle<CarEngine> mCarEngine;             // the current car's controller
  engine::Handle<engine::GameObject> GameCar;
  engine::Handle<engine::GameObject> GameScene;  // the active stage (or bonus stage)
  std::vector<engine::Handle<engine::GameObject>> GameStages;  // element k is stage k + 1
  std::vector<engine::Handle<Zombie>> ObjZombies;  // live zombies of the active stage
  engine::Handle<engine::GameObject> ObstacleObj;  // the robot of the current stage transition
  std::string CarName = "Car01";
  std::string UseRandomCarName;  // a car lent for one level; empty when none
  int GameLevel = 1;
  int MaxStage = 1;
  int CurUserLevel = 0;
  int BonusStage = 0;
  bool IsGameLevel = true;
  // Set while a bonus stage stands in for the level's stages. A continue sets IsGameLevel again
  // (the stage then counts as a level won), but it is still the bonus stage that is cleared.
  bool InBonusStage = false;
  // Set when a stage ends or the car is wrecked: no further kills or wrecks count.
  bool IsStopGame = false;
  std::shared_ptr<const engine::Template> ZombieClownPrefab;
  // Stages cleared with another stage to follow, since launch: what the stage-clear beat of the
  // run HUD watches for.
  int StagesCleared = 0;

  // Tuning of the active stage, copied from its StageMgr.
  int64_t Money = 1000;
  int64_t MoneyZombieCount = 20;
  int ZombieClownCount = 5;
  int64_t ZombieClownMoney = 20;
  float ClownMoveSpeed = 2;
  float ClownRunRadius = 3;
  // The level's rewards on a win and a loss, summed over the stages set up in this attempt.
  int64_t MoneySuccess = 0;
  int64_t MoneyFailed = 0;
  int AllZombieCount = 0;    // zombies of the stage plus the clowns it will spawn
  int ClearZombieCount = 0;  // zombies killed in the stage
  int ClearClownCount = 0;   // clowns killed since the last clown bonus
  int PlayLevelCount = 0;    // results claimed since the last interstitial advert
  int ClownClickAward = 0;
  int ClownClickCount = 0;
  int LastClownClickAward = 0;
  int LastClownClickCount = 0;
  int ClickZombieCount = 0;  // taps made on the big clown
  engine::Handle<BigClown> bigClown;          // the big clown while it stands
  engine::Handle<engine::ClipPlayer> AnimClick;  // its clips
  engine::Handle<engine::GameObject> taizi;   // its pedestal
  std::vector<engine::Handle<engine::GameObject>> ZombieDieEffs;  // oldest first
  engine::Handle<engine::GameObject> cameraTran;  // the scene object "UICamera"
  engine::Handle<engine::Camera> UICamera;

  static constexpr int kMaxZombieDieEffs = 10;
  static constexpr int kMissileTargets = 10;  // one missile salvo
  static constexpr float kFittingSeconds = 5;  // the car rides the fitting rig this long
  // Interstitials: none before the tenth result shown; then one every three played levels.
  static constexpr int kInterstitialFromResult = 10;
  static constexpr int kClaimsPerInterstitial = 3;

  static void DeclareFields(engine::Fields<MainManager>& f);

  // The controller of the active scene (found there when none is stored or it was destroyed).
  static MainManager* Instance();

  // Also stores it, so the end-of-frame save keeps every coin banked even through a kill.
  void SetBigTotalMoney(const BigInteger& money);
  // GameStage + CurUserLevel * 10 + 10: the stage's number in the quest reports.
  int QuestIndex() const;

  void Awake() override;
  void Start() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationQuit() override;
  // Erase-all (the settings screen): the session stops saving what it holds in memory, then the
  // store is erased and the game starts over from the start-up scene (Global::ClearData).
  void StartOverFromFreshStore() override;

  // What the screens show (Session).
  const BigInteger& BigTotalMoney() const override { return bigTotalMoney_; }
  int GetCurUserLevel() const override { return CurUserLevel; }
  int GetGameStage() const override { return GameStage; }
  int GetMaxStage() const override { return MaxStage; }
  bool GetIsGameLevel() const override { return IsGameLevel; }
  bool GetIsStopGame() const override { return IsStopGame; }
  int64_t GetMoneyFailed() const override { return MoneyFailed; }
  engine::GameObject* GetGameCar() const override { return GameCar.Get(); }

  // The session.
  void InitGameData();
  void InitGame();
  void StartGame() override;
  void StopGame() override;
  void DestroyZombie(Zombie* zombie, bool createClown) override;
  void CountClownKill() override { ++ClearClownCount; }
  void PlayStage();
  void NextStage();
  void OverGame() override;
  // The current car bursts into pieces (a wall hit); nothing without a car.
  void ExplodeCar() override;
  void ContinueGame() override;
  void RetryGame(bool retryStage) override;
  void NextLevel() override;
  void LeaveRun() override;
  void ClearGameScene();
  void HideUIStage() override;

  // The bank, results and adverts (Session).
  void AddMoney(int64_t amount) override;
  bool SpendMoney(int64_t amount) override;
  void ResultShown(bool isSuccess) override;
  void CountPlayedLevel() override { PlayLevelCount += 1; }
  bool IsInterstitialDue() const override;
  void InterstitialShown() override { PlayLevelCount = 0; }
  void EndTrialCar() override { UseRandomCarName.clear(); }

  // Car swap (Session). The new car takes the active stage's "CarPoint" (the world origin
  // without one); with no active stage it stays where it was created.
  void ChangeCar() override;
  void ChangeCarByName(const std::string& carName) override;
  // The garage (Session).
  void LeaveGarage() override;
  bool HasCarToLend() const override;
  void ShowCarToLend(bool show) override;
  void StartRunWithLentCar() override;
  void ShowCarInShowroom(bool show) override;

  // Props (Session).
  engine::GameObject* GetGameScene() const override { return GameScene.Get(); }
  void UseProp(int propid) override;
  void EquipProp(int propid) override;
  std::vector<engine::Transform*> GetMissileTarget() override;
  void LoadPropProcess(int propid, float process) override;

  // The run HUD, for the world's objects (Session).
  void ShowTargetArrow(engine::GameObject& target, glm::vec2 dir, int num) override;
  void HideTargetArrow(const engine::GameObject& target) override;
  void HideSteeringGuide() override;

  // Stage set-up.
  void InitStage();
  void InitLevelData();
  void InitZombie();
  // A random order of minValue .. maxValue - 1 (never drawing the pool's current last entry
  // while more than one remains).
  static std::vector<int> GetIndexRandomNum(int minValue, int maxValue);

  // Kill rewards.
  void CreateMoney(const glm::vec3& pos, int64_t money, ZombieType type) override;
  void CreateMoneyEff(const glm::vec3& pos, const std::string& effName);
  void AddZombieDieEff(engine::GameObject* eff) override;

  // Clowns. A clown appears where a flagged zombie died: it joins the stage's live zombies at
  // once (so the stage cannot end before it dies), and shows itself with a sound one second
  // after its appearance effect.
  void CreateZombieClown(const glm::vec3& pos) override;
  // A clown died at `pos`: its head flies from there to the clown counter, which then counts it.
  void CreateClownDie(const glm::vec3& pos) override;

  // The clown bonus, after a won level with clowns killed: the clown head flies from the counter
  // to the middle of the screen and turns into the big clown on its pedestal, which takes
  // ClownClickCount taps; 4 s after the last one the screen offers the reward.
  void CreateClickZombie();
  void ClickZombie() override;
  int GetClearClownCount() const override { return ClearClownCount; }
  int GetClownClickAward() const override { return ClownClickAward; }
  int GetClownClickCount() const override { return ClownClickCount; }
  void FinishClownBonus() override;
  static constexpr float kClownIconSeconds = 0.8f;
  static constexpr float kClownIconScale = 2;
  static constexpr float kClownIconDepth = 3;  // in front of the interface camera
  static constexpr float kClownIconPopSeconds = 1;
  static constexpr float kClownResultSeconds = 4;  // after the last tap

  // Bonus stages: the next one is open once CurUserLevel reaches BonusStageLevels[BonusStage].
  bool IsBonusStageReady() const override;
  void LoadBonusStage() override;
  // The car on the bonus stage "Prefabs/GameBonus/<BonusStage + 1>", which stands in for the
  // level's stages until the level is built again; its rewards are its own.
  void InitBonusStage();

  // The stage change's cut (the old stage gone, the next one shown), in game time: the seconds
  // until the coming one (infinite while none is due) and since the last one (infinite before
  // any), so a curtain can close over it and open again.
  double SecondsToStageCut() const;
  double SecondsSinceStageCut() const;
  // The chase camera's pan during a stage change onto the car and its robot, and how far from
  // the next stage's landing point toward its first zombies it frames as the car flies in.
  static constexpr float kFramingSeconds = 0.6f;
  static constexpr float kFramingReach = 6;

 private:
  bool storeErased_ = false;  // set by StartOverFromFreshStore: nothing more is saved
  void RefreshBonusProgress();
  void CreateCar(const std::string& carName);
  // The car `carName` replaces the current one; it is the controlled car and the camera's target.
  void SwapCar(const std::string& carName);
  // Gives a car that rode the fitting rig back to the scene root, with gravity and steering.
  void ReleaseFittedCar(engine::GameObject& car, int propid);
  void DestroyCar();
  // Every stage of the level under this object, hidden, StageDistance apart along x.
  void BuildLevelStages();
  // GameScene = stage GameStage of the level, shown; the run is no longer halted.
  void ShowActiveStage();
  engine::Transform* CarPoint() const;
  void TakeCarOnCarPoint();
  void ParkCarOnCarPoint();
  void ReportQuestBegin() const;
  void LevelWon();
  void LaunchFireworks();
  void PlaceThrowingRobot();
  // Takes the car out of play while the robot holds it: no body, no controllers.
  void StripHeldCar();
  void RobotGrabsCar();
  void RobotStomps();
  void FlyCarIn(engine::Transform& point);
  // The framing object at `at` (made on first use), the chase camera's target from then on.
  engine::Transform& FrameAt(const glm::vec3& at);
  // Frames the landing point with the nearest zombie of the stage, easing onto the point itself
  // by the time the car lands.
  void FrameLanding(const engine::Transform& point);
  void CarLanded(engine::Transform* point);
  void DropMoney(const glm::vec3& pos, int64_t money, ZombieType type, const char* dropEffect);
  // A screen point in the interface camera's space at kClownIconDepth in front of it.
  glm::vec3 InterfacePoint(glm::vec2 screen) const;
  // The clown bonus's flying head under the interface camera at `local`; null without one.
  engine::GameObject* PlaceClownIcon(const glm::vec3& local) const;
  void PopClownIcon(const char* effect, const glm::vec3& local) const;
  void BigClownArrives();

  BigInteger bigTotalMoney_;
  engine::Handle<engine::GameObject> framing_;  // what the chase camera holds during a stage change
  double stageCutDue_ = -1;   // game time of the coming cut; below 0 while none is due
  double lastStageCut_ = -1;  // game time of the last cut; below 0 before any
};
