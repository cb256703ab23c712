#pragma once
// An obstacle robot's walking and swing. It appears with "jump1" and stands for 2.5 s; then its
// character collider wakes, a ring lights at its feet and it patrols: towards the target its
// group writes (the leader the way point, the others the leader), turning on the spot while it
// faces more than 30 degrees away, with a footstep every second, or idling with a hum every
// four seconds once it is there. A car within 6 flat units is turned to instead; once the car is
// within 30 degrees of its facing and nearer than 6 units, it swings ("attack1"), and a car still
// in its grip (a sphere of radius 2 round "Bip001/car") 0.8 s later is wrecked. While the run is
// not live it stands idle; once the run has stopped it cannot wreck the car.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "game/catalog/ContentNames.h"

namespace engine {
class CharacterController;
class ClipPlayer;
class Transform;
}  // namespace engine

class ZombieObstacleController : public engine::Component {
 public:
  static constexpr float kAppearSeconds = 2.5f;
  static constexpr float kReach = 6;             // flat units: faced within, swung at nearer
  static constexpr float kTurnOnTheSpot = 30;    // degrees: beyond this, turn before anything else
  static constexpr float kTurnRate = 10;         // per second, towards the car or the walk
  static constexpr float kSpeedEase = 5;         // per second, towards the wanted speed
  static constexpr float kArrived = 0.1f;        // closer than this to the target: idle
  static constexpr float kGripDelay = 0.8f;      // from the swing's start to the grip check
  static constexpr float kGripRadius = 2;
  static constexpr float kIdleSoundSeconds = 4;
  static constexpr float kWalkSoundSeconds = 1;
  static constexpr const char* kAppearClip = "jump1";
  static constexpr const char* kIdleClip = "idle1";
  static constexpr const char* kRunClip = "run1";
  static constexpr const char* kAttackClip = "attack1";
  static constexpr const char* kCarLayer = "Car";

  engine::CharacterController* mController = nullptr;
  engine::ClipPlayer* mAnim = nullptr;
  bool isIdle = false;
  float moveSpeed = 0.5f;
  float speedOfIdle = 0;
  float speedOfMove = 1.5f;
  float speedOfChase = 2.5f;
  float speedOfRunAway = 1;
  float rotateSpeed = 45;
  glm::vec3 velocity{0.0f};
  glm::vec3 target{0.0f};
  engine::Handle<engine::Transform> carPos;
  bool isTargetZombie = false;
  glm::vec3 origin{0.0f};
  bool canSumDir = false;
  float targetDistance = 1;
  float IdleTimer = 4;
  float WalkTimer = 1;
  int WalkIndex = 1;
  std::string DieEff = ContentNames::Effect::kCarFire;

  static void DeclareFields(engine::Fields<ZombieObstacleController>& f);

  bool IsTargetZombie() const { return isTargetZombie; }
  void SetIsTargetZombie(bool value) { isTargetZombie = value; }

  void Awake() override;
  void Start() override;
  void Update() override;

  void SetCreate();
  // Skipped while "attack1" plays: the robot idles in the same frames it swings, and the idle
  // cross-fade would cut the swing before its grip check.
  void SetIdle();
  void SetChase();
  void SetAttack();
  void CheckCar();
  void LoadDieEff(engine::Transform& trans) const;
  // Back to where the robot was made (its local position), after a continued run.
  void UpdateOrigin();
  void UpdateSumDir();
  void SumDir();

 private:
  void Activate();
  void LightFootRing();
  // Cross-fades to `clip` unless it is playing.
  void Play(const char* clip);
  // One frame's move of the character collider at `v` units per second (gravity applies).
  void Move(const glm::vec3& v);
  // Turns part of the way towards `direction`; the angle it faced away before the turn.
  float TurnTowards(const glm::vec3& direction);
  void CountIdleSound();
  void CountFootstep();
  // The car in the grip sphere, wrecked unless the run has stopped.
  void GripCar();
};
