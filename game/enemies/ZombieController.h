#pragma once
// Walking and animation of an ordinary zombie. It appears with a jump and a puff of smoke,
// stands for 2.7 s, then either dances in place (a zombie of an idle group) or walks towards
// the target its group writes every check: the leader towards the group's way point, the
// others towards the leader. It first turns on the spot while it faces more than 30 degrees
// away, eases its speed towards walking or catching-up speed, and idles when it is there, has
// no speed, or the run is not live. It moves by the velocity of its rigid body; a kinematic
// body (the stock zombies: cheaper than a dynamic one) is carried along that velocity here.
//
// Clips go to the baked-animation player among its children (CAnimationControl): a clip is
// cross-faded to over 0.3 s unless it is already playing, and a random clip of a family is
// picked only when none of that family is playing.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {
class _Animation;
class CAnimationControl;
class Rigidbody;
class Transform;
}  // namespace engine

class ZombieController : public engine::Component {
 public:
  static constexpr float kStartDelay = 2.7f;
  static constexpr float kCrossFade = 0.3f;
  static constexpr float kArrived = 0.1f;            // closer than this to the target: idle
  static constexpr float kLeaderChaseDistance = 3;   // a leader farther than this catches up
  static constexpr float kSpeedEase = 5;             // per second, towards the wanted speed
  static constexpr float kTurnRate = 10;             // per second, towards the walking direction
  static constexpr float kTurnOnTheSpot = 30;        // degrees: beyond this, turn before walking
  static constexpr float kSmokeHeight = 0.35f;
  static constexpr float kSmokeLifetime = 5;
  static constexpr const char* kAppearClip = "jump1";
  static constexpr const char* kRun4 = "run4";

  // What a frame's steering reads and writes comes first, side by side (a crowd's controllers
  // are thousands of objects far apart in memory: each cache line more is a wait more).
  engine::Rigidbody* mRigid = nullptr;
  engine::CAnimationControl* cAnim = nullptr;
  bool canSumDir = false;
  bool isIdle = false;
  bool isTargetZombie = false;
  float moveSpeed = 0.5f;
  float speedOfIdle = 0;
  float speedOfMove = 1.5f;
  float speedOfChase = 2.5f;
  float targetDistance = 1;
  glm::vec3 velocity{0.0f};
  glm::vec3 target{0.0f};

 private:
  // PlayOneOf's last answer: whether the clip playing is one of seenFamily_. The player sets
  // playingChanged_ when its clip may have changed (CAnimationControl::WatchPlaying).
  const std::vector<const char*>* seenFamily_ = nullptr;
  bool seenInFamily_ = false;
  bool playingChanged_ = true;

 public:
  std::string AnimIdle = "idle6";
  float speedOfRunAway = 1;
  float rotateSpeed = 45;
  std::string ZombieName = "Anim_JS_jiangshi01";
  bool isBecameVisible = true;
  engine::Handle<engine::Transform> targetTrans;

  static void DeclareFields(engine::Fields<ZombieController>& f);

  float SpeedOfMove() const { return speedOfMove; }
  void SetSpeedOfMove(float value) { speedOfMove = value; }
  float SpeedOfChase() const { return speedOfChase; }
  void SetSpeedOfChase(float value) { speedOfChase = value; }
  bool IsTargetZombie() const { return isTargetZombie; }
  void SetIsTargetZombie(bool value) { isTargetZombie = value; }
  bool IsBecameVisible() const { return isBecameVisible; }
  void SetIsBecameVisible(bool value) { isBecameVisible = value; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void SetCreate();
  void SetIdle();
  void SetChase();
  void SetDance();
  void SetIdle2();
  void SetMove();
  void SetRunAway();
  void SetLookAt(const glm::vec3& pos);
  void SetDirction(float dir);
  void SetRotation(engine::Transform* tr);
  // A new zombie of template ZombieName here, under the same parent, with this one's settings.
  engine::GameObject* NewZombie();
  void UpdateSumDir();
  void SumDir();
  // Whether a zombie facing `facing` turns before it walks along `heading`: the angle between
  // them is more than kTurnOnTheSpot (math::Angle's answer, mostly without its arc cosine).
  static bool TurnsOnTheSpot(const glm::vec3& facing, const glm::vec3& heading);

 private:
  bool IsPlaying(const char* clip) const;
  // Cross-fades to `clip` unless it is playing.
  void Play(const std::string& clip);
  // Plays `chosen` (drawn from `family`) unless one of the family is playing already.
  void PlayOneOf(const std::vector<const char*>& family, const char* chosen);
  void SetBodyVelocity(const glm::vec3& v);
  // A kinematic body does not move by its velocity: carry it along for this frame from
  // `position`, where it stood before this frame's steering (which only turns it).
  void CarryKinematicBody(const glm::vec3& position);
};
