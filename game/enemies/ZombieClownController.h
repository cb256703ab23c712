#pragma once
// Movement and animation of a clown zombie, the bonus target a flagged zombie turns into when
// it dies. The clown jumps out (for its first second its colliders and its death part are off,
// so the car cannot hit it yet), then wanders between random points of the square from where it
// appeared to `runRadius` further along x and z, running to each, turning on the spot while a
// point lies more than 30 degrees off its facing, and standing a little over three seconds at
// each with a random idle and its standing effect. A clown with no speed (or one placed to stay)
// stands and idles all the time. While it is more than 20 units from the car, the run HUD shows
// an arrow pointing at it (checked every half second). Its death is the Zombie on the same
// object; its clips go to the baked-animation player among its children.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class CAnimationControl;
class CharacterController;
class Collider;
class GameObject;
}  // namespace engine
class Zombie;

class ZombieClownController : public engine::Component {
 public:
  static constexpr float kAppearSeconds = 1;
  static constexpr float kCrossFade = 0.3f;
  static constexpr float kArrived = 0.1f;
  static constexpr float kTurnRate = 10;
  static constexpr float kTurnOnTheSpot = 30;
  static constexpr float kArrowCheckSeconds = 0.5f;
  static constexpr float kArrowDistance = 20;

  engine::CharacterController* mController = nullptr;
  engine::CAnimationControl* mAnim = nullptr;
  bool isIdle = false;
  std::string AnimIdle = "idle6";
  float moveSpeed = 2;
  float runRadius = 3;
  glm::vec3 velocity{0.0f};
  glm::vec3 target{0.0f};
  glm::vec3 origin{0.0f};
  Zombie* mZombie = nullptr;
  engine::Handle<engine::GameObject> IdleEff;
  float timerVisible = 2;
  bool CanMove = false;
  float idleTime = 3;
  float idleTimer = 0;

  static void DeclareFields(engine::Fields<ZombieClownController>& f);

  // A speed of 0 or less makes the clown stand.
  void SetMoveSpeed(float _speed) { moveSpeed = _speed; }
  void SetRunRadius(float _r) { runRadius = _r; }
  void SetCreate();
  void SetIdle();
  void SetMove();
  void SetDance();
  void SetTarget();
  void UpdateMove();
  void UpdateVisible();

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  bool IsPlaying(const std::string& clip) const;
  void Play(const std::string& clip);
  // The character collider, the car's contact collider and the death part together.
  void SetHittable(bool on);
  void ShowIdleEff(bool show);
  // After the first second: stay and dance, or start wandering.
  void BeginWandering();
  void StandStill();
};
