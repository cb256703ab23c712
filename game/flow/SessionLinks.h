#pragma once
// The session's calls into the classes that join the game later: the screen registry and its
// screens, the car's controller, steering input, the chase camera, the garage camera and the
// robots' controllers. Each function is the one place where its group of calls goes; until its
// class is part of the game it does nothing, which is what the session does anyway when a screen
// is not open or a component is missing. docs/Session.md lists what each one will call.
//
// The car's controller, the chase camera and the robots' components are found by their
// registered component names ("CarEngine", "CarCameraFollow", ...), so the session already
// tells a car with a controller from one without, and strips the robot it uses as scenery.
#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"

class SessionLinks {
 public:
  static constexpr const char* kCarEngine = "CarEngine";
  static constexpr const char* kCarUserControl = "CarUserControl";
  static constexpr const char* kCarCameraFollow = "CarCameraFollow";
  static constexpr const char* kZombieObstacle = "ZombieObstacle";
  static constexpr const char* kZombieObstacleController = "ZombieObstacleController";

  // The first component of `object` registered under `typeName`, or null.
  static engine::Component* FindComponent(const engine::GameObject* object, std::string_view typeName);
  // Destroys the first component of `object` registered under `typeName`, if any.
  static void RemoveComponent(engine::GameObject& object, std::string_view typeName);

  // ---- Screens (UIManager and the screens it opens) ----------------------------------------
  // UIManager.InitUI() (the first screens), then UIManager.UpdateMoney().
  static void InitScreens();
  // UIManager.UpdateMoney(): the money display shows the new total.
  static void UpdateMoney();
  // On an open "UIMain": SetBonusProcess(curUserLevel, bonusLevel) while a bonus stage is still
  // ahead (hasBonusAhead), ShowBonusStage(false) once all are won.
  static void RefreshBonusProgress(bool hasBonusAhead, int curUserLevel, int bonusLevel);
  // On an open "UILevelShow": ChangeLevelNum(level).
  static void ShowLevelNumber(int level);
  // On an open "UILevelShow": SetLevelStage(level, stage, totalStage); with `openIfClosed` the
  // screen is opened first.
  static void ShowLevelStage(int level, int stage, int totalStage, bool openIfClosed);
  // On an open "UILevelShow": ChangeLevelNum(level), then HideStage().
  static void HideLevelStage(int level);
  // On the open "UIRunning": ShowLastStage().
  static void ShowLastStage();
  // UIManager.TapCheckProp(): the prop bar after a stage change or a continue.
  static void TapCheckProp() {}
  // UIManager.ClosePropArr().
  static void ClosePropArr() {}
  // UIManager.LoadEff(): the celebration on the screen when a level is won.
  static void CelebrateLevelWon();
  // UIManager.CheckPropUnLock(); close "UIRunning" and "UILevelShow"; open "UISettlement";
  // "UIMoney" to the front; on the result screen ShowResult(true), SetRewardMoney(reward).
  static void OpenLevelWonResult(int64_t reward);
  // Close "UIRunning"; open "UITryAgain"; "UIMoney", then "UILevelShow", to the front; on the
  // offer SetLevelProcess(cleared, all), then CountDown(10).
  static void OpenContinueOffer(int cleared, int all);
  // GarageManager.ShowGarageCamera(false); UIManager.TapCheckProp(); open "UIRunning".
  static void ResumeRunScreens();
  // UIManager.UpdateUIClown(); UIManager.CheckPropUnLock(); UIManager.ClosePropArr(); open
  // "UIMain", close "UIClown", move "UIMain" to the back.
  static void ReturnHomeScreens();
  // Hide "UIMain", "UILevelShow", "UIProp" and "UIMoney"; "UIClown" to the front; then the
  // clown bonus's CreateClickZombie().
  static void StartClownBonus() {}

  // ---- Steering input (InputManager) -------------------------------------------------------
  // InputManager.Instance.CanDrift = canDrift.
  static void SetCanDrift(bool canDrift);
  // InputManager.Instance.CanDrift: whether a run is live.
  static bool CanDrift();

  // ---- The car's controller (CarEngine) ----------------------------------------------------
  static constexpr float kCarTurnDegrees = 120;  // the turn at a stage end
  // ClearProp() (once the props exist); CanDrive = false.
  static void HaltCar(engine::Component* carEngine);
  // Tween BaseTrans from its rotation to that rotation turned kCarTurnDegrees about
  // (0, InputManager.MouseValue(), 0) in its own frame, over `duration`; then SetTargetSpeed(0).
  static void TurnCar(engine::Component* carEngine, float duration);
  // EnableCar(enable): the car's colliders on or off while it flies in.
  static void EnableCar(engine::Component* carEngine, bool enable);
  // DoSpringback(): the chassis bounce on landing.
  static void Springback(engine::Component* carEngine);

  // ---- The chase camera (CarCameraFollow) --------------------------------------------------
  // SetTarget(target); null stops following.
  static void CameraFollow(engine::Component* cameraFollow, engine::Transform* target);
  // DoScale(): the zoom at a stage end or wreck.
  static void CameraZoom(engine::Component* cameraFollow);

  // ExplodeCar(): the car bursts into loose pieces (a wall hit).
  static void ExplodeCar(engine::Component* carEngine);

  // ---- Robots (ZombieObstacleController) and their animation -------------------------------
  // UpdateOrigin() on every robot controller below `stage`.
  static void UpdateRobotOrigins(engine::GameObject* /*stage*/) {}
  // On the robot's animation component: play "jump1", queue "attack2".
  static void PlayRobotThrow(engine::GameObject& /*robot*/) {}
};
