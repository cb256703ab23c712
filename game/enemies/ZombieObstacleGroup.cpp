/*
 * Steers a band of robots by writing their target fields; the robots do the walking themselves.
 * Init copies the way points and hands out the first targets, then Update runs UpdateCheck at the
 * pace of timerRate. Each check elects the leader, advances the way point if that leader has
 * reached it, and hands out targets, in that order, because the later steps work from the leader
 * just elected.
 */
#include "game/enemies/ZombieObstacleGroup.h"

#include "engine/core/Nearest.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/enemies/ZombieObstacleController.h"
#include "game/vehicle/DrawLine.h"

REGISTER_COMPONENT(ZombieObstacleGroup);

void ZombieObstacleGroup::DeclareFields(engine::Fields<ZombieObstacleGroup>& f) {
  f.Add("targetDistance", &ZombieObstacleGroup::targetDistance);
  f.Add("timerRate", &ZombieObstacleGroup::timerRate);
}

void ZombieObstacleGroup::Awake() { mDrawPath = GetComponent<DrawLine>(); }

void ZombieObstacleGroup::Start() { Init(); }

void ZombieObstacleGroup::Update() {
  timer += engine::Time::DeltaTime();
  if (timer < timerRate) return;
  // The excess over timerRate is dropped, so one long frame gives a single check and not several
  // in a row.
  timer = 0;
  UpdateCheck();
}

std::vector<ZombieObstacleController*> ZombieObstacleGroup::Robots() const {
  // Gathered anew for each check, so no raw robot pointer is kept from one check to the next.
  return gameObject().GetComponentsInChildren<ZombieObstacleController>();
}

void ZombieObstacleGroup::ElectLeader(const std::vector<ZombieObstacleController*>& robots) {
  ZombieObstacleController* leader = engine::Nearest(robots, target);
  targetZombie = leader;
  if (leader) leader->isTargetZombie = true;
}

void ZombieObstacleGroup::HandOutTargets(const std::vector<ZombieObstacleController*>& robots) {
  ZombieObstacleController* leader = targetZombie.Get();
  if (!leader) return;
  const glm::vec3 leaderPosition = leader->transform().Position();
  for (ZombieObstacleController* r : robots) r->target = r == leader ? target : leaderPosition;
}

void ZombieObstacleGroup::Init() {
  if (mDrawPath) mDrawPath->Init();
  const std::vector<glm::vec3>* path = mDrawPath ? mDrawPath->GetWayPaths() : nullptr;
  if (path && !path->empty()) {
    targetList = *path;
    target = targetList.front();
  }
  const auto robots = Robots();
  ElectLeader(robots);
  HandOutTargets(robots);
}

void ZombieObstacleGroup::UpdateCheck() {
  const auto robots = Robots();
  // Keeps an empty band, which has no leader, from reaching the dereference of targetZombie below.
  if (robots.empty()) return;
  ElectLeader(robots);
  if (targetList.empty()) return;
  if (glm::distance(targetZombie->transform().Position(), target) < targetDistance) {
    // With 4 points, index 3 becomes (3 + 1) % 4 = 0, which closes the loop. The return above
    // rules out a modulus of 0.
    targetIndex = (targetIndex + 1) % static_cast<int>(targetList.size());
    target = targetList[static_cast<size_t>(targetIndex)];
  }
  HandOutTargets(robots);
}
