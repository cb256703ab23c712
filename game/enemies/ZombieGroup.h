#pragma once
// A crowd of zombies in a stage. When it is made it fills its formation area (the DrawArea
// among its children) with zombies picked at random from the zombie templates, then leads
// them: an idle group stands and dances its AnimIdle; a walking group has a leader, the
// zombie nearest the current way point of its looping way path (the DrawLine on the group),
// and every other zombie follows the leader. Leadership is re-elected twenty times a second,
// so it passes on as soon as a leader dies. Twice a second the group asks for an off-screen
// arrow towards its leader when the leader is more than 20 units from the car. Its zombies are
// made in the stage's zombie tint (ZombieTint), white by default.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/resources/Template.h"

class DrawArea;
class DrawLine;
class ZombieController;

class ZombieGroup : public engine::Component {
 public:
  static constexpr float kSpawnHeight = 0.35f;
  static constexpr float kArrowDistance = 20;
  static constexpr float kArrowInterval = 0.5f;

  // What the group last asked the run HUD's arrow for it to show.
  struct Arrow {
    bool shown = false;
    glm::vec2 dir{0.0f};  // unit (world x, world z) from the car to the leader
    int num = 0;          // zombies left in the group
  };

  float targetDistance = 1;
  bool isIdle = false;
  std::string AnimIdle = "idle6";
  DrawLine* mDrawPath = nullptr;
  glm::vec3 target{0.0f};
  int targetIndex = 0;
  std::vector<glm::vec3> targetList;
  std::vector<std::shared_ptr<const engine::Template>> ZombiePrefab;
  float ZombieWidth = 0.35f;
  glm::vec4 tint{1.0f};
  engine::Handle<ZombieController> targetZombie;
  float timerVisible = 2;
  float timer = 0;
  float timerRate = 0.05f;

  static void DeclareFields(engine::Fields<ZombieGroup>& f);

  void Awake() override;
  void Start() override;
  void Update() override;

  void CreateZombie();
  void Init();
  void UpdateCheck();
  void UpdateVisible();

  const Arrow& LastArrow() const { return arrow_; }
  // The formation's zombie positions for an area at `areaPosition` (world space).
  static std::vector<glm::vec3> FormationPoints(const DrawArea& area, const glm::vec3& areaPosition);

 private:
  // The group's zombies that are not dying this frame.
  const std::vector<ZombieController*>& LiveZombies();
  void MakeZombie(const DrawArea& area, const glm::vec3& position);
  // The zombie nearest to `target`; the first of equals.
  static ZombieController* Nearest(const std::vector<ZombieController*>& zombies, const glm::vec3& point);
  void ElectLeader(const std::vector<ZombieController*>& zombies);
  // The leader heads for the way point, everyone else for the leader.
  void HandOutTargets(const std::vector<ZombieController*>& zombies);
  void UpdateUIArr(const glm::vec2& dir, int num);
  void HideUIArr();
  // Passes the arrow request to the screen registry (UIManager.UpdateUIArr / HideUIArr with
  // this group's object), which hands it to the run HUD; the last request also stays in
  // LastArrow().
  void SendArrowToScreens();

  Arrow arrow_;
  int collectedChildren_ = -1;
  std::vector<engine::Handle<ZombieController>> known_;
  std::vector<ZombieController*> live_;
};
