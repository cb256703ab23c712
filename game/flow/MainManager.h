#pragma once
// The session controller: owns the current level (its stage objects side by side along x),
// the one car, the live zombies of the active stage and the player's money while the game
// runs, and every transition of a run: set-up at launch, start of a run, the change from one
// stage to the next, the won level, the wreck, the continue, the retry and the next level.
// Every wait is a DelayExec in game time, so slow motion stretches it.
//
// The screens, the car's controller, steering input, the chase camera, the garage and the
// robots' controllers are called through the few private "Link" functions at the bottom; each
// says what it will call once that class is part of the game (docs/Session.md lists them).
// Until then the step is skipped, as for a screen that is not open.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/resources/Template.h"
#include "game/enemies/ZombieType.h"
#include "game/session/BigInteger.h"

namespace engine {
class Camera;
}
class Zombie;

class MainManager : public engine::Component {
 public:
  // Scene settings (set on the scene object).
  int GameStage = 1;  // active stage, counted from 1
  int MaxLevel = 1;   // level folders shipped: "Prefabs/GameScene/1" ... MaxLevel
  std::vector<int> BonusStageLevels = {3, 8};
  float StageDistance = 500;  // x distance between neighbouring stage objects
  float angleTime = 1;        // the car's turn at a stage end, and the wait before the robot

  // The current level and car.
  engine::Handle<engine::Component> carCameraFollow;  // the chase camera on the main camera
  engine::Handle<engine::Component> mCarEngine;       // the current car's controller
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
  // Set when a stage ends or the car is wrecked: no further kills or wrecks count.
  bool IsStopGame = false;
  std::shared_ptr<const engine::Template> ZombieClownPrefab;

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
  std::vector<engine::Handle<engine::GameObject>> ZombieDieEffs;  // oldest first
  engine::Handle<engine::GameObject> cameraTran;  // the scene object "UICamera"
  engine::Handle<engine::Camera> UICamera;

  static constexpr int kMaxZombieDieEffs = 10;

  static void DeclareFields(engine::Fields<MainManager>& f);

  // The controller of the active scene (found there when none is stored or it was destroyed).
  static MainManager* Instance();

  const BigInteger& BigTotalMoney() const { return bigTotalMoney_; }
  // Also stores it, so the end-of-frame save keeps every coin banked even through a kill.
  void SetBigTotalMoney(const BigInteger& money);
  // GameStage + CurUserLevel * 10 + 10: the stage's number in the quest reports.
  int QuestIndex() const;

  void Awake() override;
  void Start() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationQuit() override;

  // The session.
  void InitGameData();
  void InitGame();
  void StartGame();
  void StopGame();
  void DestroyZombie(Zombie* zombie, bool createClown);
  void PlayStage();
  void NextStage();
  void OverGame();
  // The current car bursts into pieces (a wall hit); nothing without a car.
  void ExplodeCar();
  void ContinueGame();
  void RetryGame(bool retryStage);
  void NextLevel();
  void ClearGameScene();
  void HideUIStage();

  // Stage set-up.
  void InitStage();
  void InitLevelData();
  void InitZombie();
  // A random order of minValue .. maxValue - 1 (never drawing the pool's current last entry
  // while more than one remains).
  static std::vector<int> GetIndexRandomNum(int minValue, int maxValue);

  // Kill rewards.
  void CreateMoney(const glm::vec3& pos, int64_t money, ZombieType type);
  void CreateMoneyEff(const glm::vec3& pos, const std::string& effName);
  void AddZombieDieEff(engine::GameObject* eff);

  // Clowns. A clown appears where a flagged zombie died: it joins the stage's live zombies at
  // once (so the stage cannot end before it dies), and shows itself with a sound one second
  // after its appearance effect.
  void CreateZombieClown(const glm::vec3& pos);

 private:
  void RefreshBonusProgress();
  void CreateCar();
  void DestroyCar();
  // Every stage of the level under this object, hidden, StageDistance apart along x.
  void BuildLevelStages();
  // GameScene = stage GameStage of the level, shown; the run is no longer halted.
  void ShowActiveStage();
  engine::Transform* CarPoint() const;
  void ParkCarOnCarPoint();
  void ReportQuestBegin() const;
  void LevelWon();
  void LaunchFireworks();
  void PlaceThrowingRobot();
  void RobotGrabsCar();
  void RobotStomps();
  void FlyCarIn(engine::Transform& point);
  void CarLanded(engine::Transform* point);
  void DropMoney(const glm::vec3& pos, int64_t money, ZombieType type, const char* dropEffect);

  BigInteger bigTotalMoney_;
  static engine::Handle<MainManager> _instance;
};
