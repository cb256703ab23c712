#pragma once
// A band of obstacle robots (its children) on a looping way path (the DrawLine on the group).
// Twenty times a second the robot nearest the current way point becomes the leader (a robot
// must be strictly nearer to take the lead from an earlier one) and heads for that point; the
// others head for the leader. A leader that reaches the way point moves it on to the next,
// after the last back to the first. Leadership is only ever handed out: a robot once a leader
// keeps its mark.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

class DrawLine;
class ZombieObstacleController;

class ZombieObstacleGroup : public engine::Component {
 public:
  float targetDistance = 1;
  DrawLine* mDrawPath = nullptr;
  glm::vec3 target{0.0f};
  int targetIndex = 0;
  std::vector<glm::vec3> targetList;
  float ZombieWidth = 0.35f;
  engine::Handle<ZombieObstacleController> targetZombie;
  float timer = 0;
  float timerRate = 0.05f;

  static void DeclareFields(engine::Fields<ZombieObstacleGroup>& f);

  void Awake() override;
  void Start() override;
  void Update() override;

  void Init();
  void UpdateCheck();

 private:
  std::vector<ZombieObstacleController*> Robots() const;
  void ElectLeader(const std::vector<ZombieObstacleController*>& robots);
  void HandOutTargets(const std::vector<ZombieObstacleController*>& robots);
};
