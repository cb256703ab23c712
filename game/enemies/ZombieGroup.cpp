/*
 * Fills a formation with zombies and then steers them as a crowd by writing their fields. Awake
 * makes the zombies, so Init, run from Start, finds them and can pass on the path and idle
 * settings. After that Update runs UpdateCheck on one timer, to elect a leader, advance the way
 * point and hand out targets, and UpdateVisible on another, to request or hide the arrow. Both
 * work from LiveZombies and share targetZombie, the leader elected last.
 */
#include "game/enemies/ZombieGroup.h"

#include "engine/core/Math.h"
#include "engine/core/Nearest.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/catalog/ContentNames.h"
#include "game/enemies/ZombieController.h"
#include "game/enemies/ZombieTint.h"
#include "game/session/Session.h"
#include "game/vehicle/DrawArea.h"
#include "game/vehicle/DrawLine.h"

REGISTER_COMPONENT(ZombieGroup);

void ZombieGroup::DeclareFields(engine::Fields<ZombieGroup>& f) {
  f.Add("targetDistance", &ZombieGroup::targetDistance);
  f.Add("isIdle", &ZombieGroup::isIdle);
  f.Add("AnimIdle", &ZombieGroup::AnimIdle);
  f.Add("timerRate", &ZombieGroup::timerRate);
  f.Add("tint", &ZombieGroup::tint);
}

void ZombieGroup::Awake() {
  mDrawPath = GetComponent<DrawLine>();
  ZombiePrefab = engine::Resources::LoadAll(ContentNames::kZombieFolder);
  // Needs ZombiePrefab filled first: with no templates CreateZombie returns and the group stays
  // empty.
  CreateZombie();
}

void ZombieGroup::Start() { Init(); }

void ZombieGroup::Update() {
  timer += engine::Time::DeltaTime();
  if (timer >= timerRate) {
    timer = 0;
    UpdateCheck();
  }
  UpdateVisible();
}

std::vector<glm::vec3> ZombieGroup::FormationPoints(const DrawArea& area, const glm::vec3& areaPosition) {
  std::vector<glm::vec3> points;
  const float s = area.areaInterval;
  // Guards the divisions below against a zero interval.
  if (s <= 0) return points;
  const float ax = areaPosition.x;
  const float az = areaPosition.z;
  if (area.areaType == AreaType::Cube) {
    // The grid starts at the low x, high z corner and stops short of the opposite edges. A 2 by 1
    // area with interval 0.5 gives 4 columns at x -1, -0.5, 0 and 0.5 and 2 rows at z 0.5 and 0,
    // relative to its centre.
    const int columns = static_cast<int>(area.cubeSize.x / s);
    const int rows = static_cast<int>(area.cubeSize.z / s);
    for (int c = 0; c < columns; ++c)
      for (int r = 0; r < rows; ++r)
        points.emplace_back(ax - area.cubeSize.x / 2 + s * c, kSpawnHeight, az + area.cubeSize.z / 2 - s * r);
  } else if (area.areaType == AreaType::Sphere) {
    const float radius = area.radiusOfSphere;
    const int n = static_cast<int>(2 * radius / s);
    for (int c = 0; c < n; ++c)
      for (int r = 0; r < n; ++r) {
        const glm::vec3 candidate(ax - radius + s * c, kSpawnHeight, az + radius - s * r);
        // The distance includes the gap between kSpawnHeight and the area's own height, so a
        // raised or sunken area keeps fewer points. With radius 1, interval 0.5 and no gap, 9 of
        // 16 candidates stay; those exactly on the rim are dropped.
        if (glm::distance(candidate, areaPosition) < radius) points.push_back(candidate);
      }
  }
  return points;
}

void ZombieGroup::CreateZombie() {
  const DrawArea* area = GetComponentInChildren<DrawArea>(true);
  if (!area || ZombiePrefab.empty()) return;
  ZombieWidth = area->areaInterval;
  for (const glm::vec3& position : FormationPoints(*area, area->transform().Position())) MakeZombie(*area, position);
}

void ZombieGroup::MakeZombie(const DrawArea& area, const glm::vec3& position) {
  // Range with integers leaves out its upper bound, so three templates give index 0, 1 or 2.
  // CreateZombie has already ruled out an empty list.
  const auto& prefab =
      ZombiePrefab[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(ZombiePrefab.size())))];
  engine::GameObject* zombie = prefab ? prefab->Instantiate(&transform()) : nullptr;
  if (!zombie) return;
  zombie->transform().SetPosition(position);
  ZombieTint::Apply(*zombie, tint);
  // Walkers start facing random ways, while an idle group keeps the templates' common facing rule.
  if (!isIdle) zombie->transform().SetRotation(engine::math::Euler(0, engine::Random::Range(0.0f, 360.0f), 0));
  if (ZombieController* controller = zombie->GetComponent<ZombieController>()) {
    controller->speedOfMove = area.SpeedOfMove;
    controller->speedOfChase = area.SpeedOfChase;
  }
}

// The zombies are collected again only when the group's children change (a zombie made or
// removed), so a check walks the known zombies instead of searching the whole object tree.
const std::vector<ZombieController*>& ZombieGroup::LiveZombies() {
  // collectedChildren_ starts at -1, which no child count equals, so the first call collects.
  if (gameObject().ChildCount() != collectedChildren_) {
    collectedChildren_ = gameObject().ChildCount();
    known_.clear();
    for (ZombieController* z : gameObject().GetComponentsInChildren<ZombieController>()) known_.emplace_back(z);
  }
  // The same buffer is refilled and returned by reference, so a result holds only until the next
  // call.
  live_.clear();
  for (const auto& z : known_)
    if (z && !z->gameObject().IsDestroying()) live_.push_back(z.Get());
  return live_;
}

ZombieController* ZombieGroup::Nearest(const std::vector<ZombieController*>& zombies, const glm::vec3& point) {
  return engine::Nearest(zombies, point);
}

void ZombieGroup::ElectLeader(const std::vector<ZombieController*>& zombies) {
  // All flags are cleared first so that a replaced leader goes back to the follower's catch-up
  // distance.
  for (ZombieController* z : zombies) z->isTargetZombie = false;
  ZombieController* leader = Nearest(zombies, target);
  targetZombie = leader;
  if (leader) leader->isTargetZombie = true;
}

void ZombieGroup::HandOutTargets(const std::vector<ZombieController*>& zombies) {
  ZombieController* leader = targetZombie.Get();
  if (!leader) return;
  const glm::vec3 leaderPosition = leader->transform().Position();
  // Followers get a copy of the leader's position, not a link to it, so they head for where it
  // stood at the last check.
  for (ZombieController* z : zombies) z->target = z == leader ? target : leaderPosition;
}

void ZombieGroup::Init() {
  if (mDrawPath) mDrawPath->Init();
  const std::vector<ZombieController*> zombies = gameObject().GetComponentsInChildren<ZombieController>();
  const std::vector<glm::vec3>* path = mDrawPath ? mDrawPath->GetWayPaths() : nullptr;
  if (path && !path->empty()) {
    targetList = *path;
    target = targetList.front();
  }
  ElectLeader(zombies);
  HandOutTargets(zombies);
  for (ZombieController* z : zombies) {
    // ZombieController reads isIdle again when its start delay ends, so setting it here is in time
    // to choose between dancing and walking.
    z->isIdle = isIdle;
    z->AnimIdle = AnimIdle;
  }
}

void ZombieGroup::UpdateCheck() {
  const std::vector<ZombieController*>& zombies = LiveZombies();
  // The leader is dereferenced below without a null test, which relies on the election having had
  // at least one zombie.
  if (zombies.empty()) return;
  ElectLeader(zombies);
  if (targetList.empty()) return;
  // Tested after the election, so it is the zombie nearest the point that decides arrival. The
  // index wraps: with three points, 2 is followed by 0. The new point is handed out in this same
  // check.
  if (glm::distance(targetZombie->transform().Position(), target) < targetDistance) {
    targetIndex = (targetIndex + 1) % static_cast<int>(targetList.size());
    target = targetList[static_cast<size_t>(targetIndex)];
  }
  HandOutTargets(zombies);
}

void ZombieGroup::UpdateVisible() {
  timerVisible += engine::Time::DeltaTime();
  if (timerVisible <= kArrowInterval) return;
  timerVisible = 0;
  const Session* session = Session::Instance();
  const engine::GameObject* car = session ? session->GetGameCar() : nullptr;
  if (!car) return;
  const ZombieController* leader = targetZombie.Get();
  const glm::vec3 carPosition = car->transform().Position();
  // The range test uses the full distance, height included, while the arrow's direction uses only
  // x and z. With no leader the arrow is hidden.
  if (leader && glm::distance(leader->transform().Position(), carPosition) > kArrowDistance) {
    const glm::vec3 toLeader = leader->transform().Position() - carPosition;
    const auto count = LiveZombies().size();
    UpdateUIArr(glm::normalize(glm::vec2(toLeader.x, toLeader.z)), static_cast<int>(count));
  } else {
    HideUIArr();
  }
}

void ZombieGroup::UpdateUIArr(const glm::vec2& dir, int num) {
  // Stored before sending, so LastArrow is up to date even when there is no Session to receive the
  // request.
  arrow_ = {true, dir, num};
  SendArrowToScreens();
}

void ZombieGroup::HideUIArr() {
  arrow_ = {};
  SendArrowToScreens();
}

void ZombieGroup::SendArrowToScreens() {
  Session* session = Session::Instance();
  if (!session) return;
  if (arrow_.shown) session->ShowTargetArrow(gameObject(), arrow_.dir, arrow_.num);
  else session->HideTargetArrow(gameObject());
}
