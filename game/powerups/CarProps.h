#pragma once
// The four props a car can carry, fired from the prop bar through the session:
//   1 lightning  a coil on the roof mount strikes a random zombie within thunderRadius every
//                half second, five strikes, each killing every zombie within 1 unit of the
//                struck one;
//   2 missiles   a launcher on the roof mount fires ten homing missiles 0.08 s apart at the
//                session's ten targets, then goes;
//   3 mine       a mine hovers 2 units above the car and, at the first search (five a second)
//                that finds a zombie within 5.68 units, jumps onto the nearest and counts down;
//   4 chainsaw   a saw on the front mount for the rest of the run; its collider is tagged
//                "Car", so zombies it touches die as if run over.
// Every prop object hangs off the car or its zombie and is removed by ClearProp at the end of a
// run. Props 1 and 3 report their remaining charge to the prop bar through the session.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/vehicle/PropMount.h"

class CarEngine;

class CarProps : public PropMount {
 public:
  static constexpr int kLightning = 1;
  static constexpr int kMissiles = 2;
  static constexpr int kMine = 3;
  static constexpr int kChainsaw = 4;

  static constexpr int kThunderStrikes = 5;
  static constexpr float kThunderInterval = 0.5f;
  static constexpr float kThunderKillRadius = 1;
  static constexpr float kBoltSeconds = 0.1f;
  static constexpr float kHitSeconds = 0.3f;
  static constexpr float kMineSearchInterval = 0.2f;
  static constexpr float kMineReach = 5.68f;
  static constexpr float kMineHover = 2;
  static constexpr float kMineRide = 1.2f;  // above its zombie
  static constexpr float kMineJumpSeconds = 0.2f;
  static constexpr int kMissileCount = 10;
  static constexpr float kSalvoDelay = 0.2f;
  static constexpr float kMissileInterval = 0.08f;
  static constexpr float kFitEffectSeconds = 1;

  int thunderCount = kThunderStrikes;
  bool CanThunder = false;
  float thunderTimer = kThunderInterval;  // starts due: the first strike comes at once
  float thunderRadius = 5;
  int mineCount = 1;
  bool CanPlaceMine = false;
  float placeTimer = 0;
  engine::Handle<engine::GameObject> propl, prop2, prop3, prop4;

  void CreateProp(int propid) override;
  void ClearProp() override;
  void UpdateProps() override;

 private:
  void ArmLightning();
  void ArmMine();
  void UpdateLightning();
  void UpdateMine();
  void Strike(engine::GameObject& target);
  void ShowBolt(const glm::vec3& to);
  void SendMine(engine::GameObject& zombie);
  engine::Routine MissileSalvo();
  void LaunchMissile(int i, const engine::Transform& mount, engine::Transform* target);
  // Mounts template `path` under `point` at local `local`, with the fitting flash for a second.
  engine::GameObject* Mount(const char* path, engine::Transform* point, const glm::vec3& local);
  CarEngine* Car() const;
  bool IsStopGame() const;
};
