#pragma once
// The session's face: what screens, enemies, the car, props, the garage and the settings may
// read of the running session and ask of it. The session controller (game/flow's MainManager)
// implements it and hands this face its look-up at start-up; everything below game/flow reaches
// the session only through here, so the game's folders depend one way.
//
// The rules of a session have their one owner behind this face: progression through levels and
// bonus stages, the interstitial cadence, the end of a trial car, the money of the bank.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "game/session/BigInteger.h"
#include "game/session/ZombieType.h"

class Zombie;

class Session {
 public:
  using Finder = Session* (*)();

  // The session of the active scene, or null when it has none (the look-up logs that once).
  static Session* Instance();
  // The implementation's look-up, set once when the program starts.
  static void SetFinder(Finder finder);

  // ---- What the screens show ----------------------------------------------------------------
  virtual const BigInteger& BigTotalMoney() const = 0;
  virtual int GetCurUserLevel() const = 0;  // levels won so far (the level shown is this + 1)
  virtual int GetGameStage() const = 0;     // the active stage, from 1
  virtual int GetMaxStage() const = 0;      // stages of the current level
  virtual bool GetIsGameLevel() const = 0;  // false while a bonus stage is played
  virtual bool GetIsStopGame() const = 0;   // a stage has ended or the car is wrecked
  virtual int64_t GetMoneyFailed() const = 0;  // the current level's loss reward
  virtual engine::GameObject* GetGameCar() const = 0;

  // ---- The run ----------------------------------------------------------------------------
  virtual void StartGame() = 0;
  virtual void StopGame() = 0;
  virtual void ContinueGame() = 0;
  virtual void RetryGame(bool retryStage) = 0;
  virtual void NextLevel() = 0;
  // Leaves a run for the home screen (the run HUD's back button): everything the run had
  // scheduled is cancelled, then the level is built again from its first stage.
  virtual void LeaveRun() = 0;
  virtual void HideUIStage() = 0;
  // The car is wrecked: it bursts into pieces (`ExplodeCar`), then the run ends (`OverGame`).
  virtual void ExplodeCar() = 0;
  virtual void OverGame() = 0;

  // ---- Kills and rewards --------------------------------------------------------------------
  virtual void DestroyZombie(Zombie* zombie, bool createClown) = 0;
  virtual void CountClownKill() = 0;
  virtual void CreateMoney(const glm::vec3& pos, int64_t money, ZombieType type) = 0;
  virtual void CreateZombieClown(const glm::vec3& pos) = 0;
  virtual void AddZombieDieEff(engine::GameObject* eff) = 0;

  // ---- The clown bonus and the bonus stages ---------------------------------------------------
  // A clown died at `pos` (after CountClownKill): its icon flies to the clown counter.
  virtual void CreateClownDie(const glm::vec3& pos) = 0;
  // One tap on the big clown; taps past its last one, or with no big clown, do nothing.
  virtual void ClickZombie() = 0;
  virtual int GetClearClownCount() const = 0;  // clowns killed since the last clown bonus
  virtual int GetClownClickAward() const = 0;  // money per clown the clown bonus pays
  virtual int GetClownClickCount() const = 0;  // taps the big clown takes
  // The clown bonus was paid: its screen closes, the home screens return, the count restarts.
  virtual void FinishClownBonus() = 0;
  // The next bonus stage is open to the player (enough levels won, one still ahead).
  virtual bool IsBonusStageReady() const = 0;
  // Replaces the level with the next bonus stage and hands the player the steering; nothing
  // when no bonus stage is ready.
  virtual void LoadBonusStage() = 0;

  // ---- The bank -----------------------------------------------------------------------------
  // Pays `amount` into the bank; the money display counts up from the old total.
  virtual void AddMoney(int64_t amount) = 0;
  // Takes `amount` from the bank when it holds that much; false (and nothing taken) otherwise.
  virtual bool SpendMoney(int64_t amount) = 0;

  // ---- Results and adverts ------------------------------------------------------------------
  // A result screen was shown: a win moves the progression on (a level, or a bonus stage), and
  // every result counts toward the first interstitial.
  virtual void ResultShown(bool isSuccess) = 0;
  // One more level played toward the next interstitial (a claim, or a result advert).
  virtual void CountPlayedLevel() = 0;
  // Whether an interstitial is due after this claim; `InterstitialShown` starts the count again.
  virtual bool IsInterstitialDue() const = 0;
  virtual void InterstitialShown() = 0;
  // Erase all progress (the settings screen, after its confirmation): the session stops saving
  // its money, then every stored key is erased and the game starts over from the start-up scene.
  virtual void StartOverFromFreshStore() = 0;
  // A car lent for one level goes back: at the end of that level, or when the offer is left.
  virtual void EndTrialCar() = 0;

  // ---- Car swap -------------------------------------------------------------------------------
  // Replaces the car with the stored one (the garage closes); the stage, the bank and the chase
  // camera's hold on the car stay, and an open home screen refreshes its bonus progress.
  virtual void ChangeCar() = 0;
  // Replaces the car with `carName`, lent for this level (a free trial); the stored car stays.
  virtual void ChangeCarByName(const std::string& carName) = 0;

  // ---- The garage ----------------------------------------------------------------------------
  // The garage screen was left: the home screen returns in front, and the car on the stage
  // becomes the stored car (no car is lent any more).
  virtual void LeaveGarage() = 0;
  // The home screen's free trial of a locked car: whether one can be lent (a locked type is
  // left); drawing one and showing it on the showroom's stand, or taking the stand away; and,
  // after the trial's advert, the run with that car, lent for this level only (its type stays
  // locked): the home screen goes and the run's screens come.
  virtual bool HasCarToLend() const = 0;
  virtual void ShowCarToLend(bool show) = 0;
  virtual void StartRunWithLentCar() = 0;
  // The continue offer's backdrop: the run's car (the lent one, if any) standing still in the
  // showroom, or the road again.
  virtual void ShowCarInShowroom(bool show) = 0;

  // ---- Props ---------------------------------------------------------------------------------
  // The active stage's root (effects and projectiles are placed under it); null when none.
  virtual engine::GameObject* GetGameScene() const = 0;
  // Mounts prop `propid` (1 lightning, 2 missiles, 3 mine, 4 chainsaw) on the current car;
  // nothing without a car.
  virtual void UseProp(int propid) = 0;
  // The car rides the fitting rig for its clip (5 s), then the prop bar presses `propid`;
  // nothing without a car.
  virtual void EquipProp(int propid) = 0;
  // Ten targets for a missile salvo, repeating or random zombies when fewer than ten are alive;
  // empty when none is alive.
  virtual std::vector<engine::Transform*> GetMissileTarget() = 0;
  // A prop's remaining charge (0 to 1) for the prop bar; 0 or less makes its button ready.
  virtual void LoadPropProcess(int propid, float process) = 0;

  // ---- The run HUD, for the world's objects -----------------------------------------------------
  // An off-screen marker for `target` (a crowd or a clown) in direction `dir` with a count.
  virtual void ShowTargetArrow(engine::GameObject& target, glm::vec2 dir, int num) = 0;
  virtual void HideTargetArrow(const engine::GameObject& target) = 0;
  // The player has steered: the first run's guide goes.
  virtual void HideSteeringGuide() = 0;

 protected:
  ~Session() = default;
};
