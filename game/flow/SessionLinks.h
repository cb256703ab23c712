#pragma once
// The session's calls into the screens, steering input, the car's controller and the chase
// camera, gathered here so that MainManager reads as the session's rules. game/flow is the one
// folder that knows these classes; everything else reaches the session through Session.
//
// A screen that is not open is skipped, as the session does anyway; a manager missing from the
// scene is reported once by its look-up (engine::SceneSingleton).
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "game/session/BigInteger.h"

class CarCameraFollow;
class CarEngine;

class SessionLinks {
 public:
  static constexpr float kCarTurnDegrees = 120;  // the turn at a stage end
  static constexpr const char* kThrowJumpClip = "jump1";
  static constexpr const char* kThrowClip = "attack2";

  // ---- Screens ------------------------------------------------------------------------------
  // UIManager.InitUI() (the first screens), then UIManager.UpdateMoney().
  static void InitScreens();
  static void UpdateMoney();
  // The money display counts up from `old` to the new total.
  static void CountMoneyUp(const BigInteger& total, const BigInteger& old);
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
  // UIManager.LoadEff(): the celebration on the screen when a level is won.
  static void CelebrateLevelWon();
  // Close "UIRunning" and "UILevelShow"; open "UISettlement" with the won level's reward.
  static void OpenLevelWonResult(int64_t reward);
  // Close "UIRunning"; open "UITryAgain"; "UIMoney", then "UILevelShow", to the front; on the
  // offer SetLevelProcess(cleared, all), then CountDown(10).
  static void OpenContinueOffer(int cleared, int all);
  // Open "UIRunning" again after a continue.
  static void ResumeRunScreens();
  // Open "UIMain", close "UIClown", move "UIMain" to the back.
  static void ReturnHomeScreens();
  // Close "UIGarage"; open "UIMain" and move it to the back.
  static void ReturnFromGarage();
  // Close "UIMain"; open "UILevelShow" and "UIRunning"; "UIProp", then "UIRunning", to the front.
  static void OpenRunScreensFromHome();
  // The run HUD's off-screen markers and its steering guide.
  static void ShowTargetArrow(engine::GameObject& target, glm::vec2 dir, int num);
  static void HideTargetArrow(const engine::GameObject& target);
  static void HideSteeringGuide();

  // ---- The prop bar (UIManager's forwarders to "UIProp") --------------------------------------
  // Reveals newly unlocked props (a run or a stage starts, a continue).
  static void TapCheckProp();
  static void ClosePropArr();
  // Locks or unlocks each button as its stored flag says (a won level, a retry).
  static void CheckPropUnLock();

  // ---- Subsystems still to join the game --------------------------------------------------------
  // ---- The robots ---------------------------------------------------------------------------
  // UpdateOrigin on every robot of `stage` (a continued run puts them back where they started);
  // nothing without a stage.
  static void UpdateRobotOrigins(engine::GameObject* stage);
  // The thrower's clips: "jump1" (it lands beside the car), then "attack2" (the throw). A robot
  // without a clip player is logged and stands still.
  static void PlayRobotThrow(engine::GameObject& robot);
  // Strips from the thrower everything that could catch or wreck the car: its colliders (the
  // character collider among them), its contact and its controller.
  static void MakeRobotScenery(engine::GameObject& robot);

  // ---- Props --------------------------------------------------------------------------------
  // Gives a newly created car the component that carries its props (CarProps).
  static void FitPropMount(engine::GameObject& car);
  // UIManager.LoadPropProcess(propid, process): a prop's charge for the prop bar.
  static void LoadPropProcess(int propid, float process);
  // UIManager.UseProp(propid): the prop bar presses that prop's button (after a fitting).
  static void PressPropButton(int propid);

  // ---- The clown bonus screen ("UIClown") -------------------------------------------------------
  // Opens "UIClown" when it is not open: during a run it is only the clown counter.
  static void LoadClownCounter();
  // The open counter shows the session's clown count.
  static void UpdateClownCounter();
  // The counter icon's centre in screen pixels; false when "UIClown" is not open.
  static bool ClownIconScreenPoint(glm::vec2& point);
  // Hide "UIMain", "UILevelShow", "UIProp" and "UIMoney"; "UIClown" (opened if need be) to the
  // front: the screens make way for the big clown.
  static void StartClownBonus();
  static void ShowClownClickPanel();
  // "UIClown" shows its reward offer and "UIMoney" comes back.
  static void ShowClownResultPanel();
  // Close "UIClown"; show "UIMain", "UILevelShow" and "UIProp" again, in that order.
  static void CloseClownBonus();

  // ---- The home screen's bonus stage --------------------------------------------------------
  // On an open "UIMain": ShowBonusStage(show).
  static void ShowBonusStageButton(bool show);

  // ---- Steering input (InputManager) -------------------------------------------------------
  static void SetCanDrift(bool canDrift);
  static bool CanDrift();

  // ---- The car's controller ------------------------------------------------------------------
  // ClearProp(), then CanDrive = false.
  static void HaltCar(CarEngine* car);
  // Tween BaseTrans from its rotation to that rotation turned kCarTurnDegrees about
  // (0, InputManager.MouseValue(), 0) in its own frame, over `duration`; then SetTargetSpeed(0).
  static void TurnCar(CarEngine* car, float duration);

  // ---- The chase camera -------------------------------------------------------------------------
  // SetTarget(target); null stops following.
  static void CameraFollow(CarCameraFollow* camera, engine::Transform* target);
  // DoScale(): the zoom at a stage end or wreck.
  static void CameraZoom(CarCameraFollow* camera);
};
