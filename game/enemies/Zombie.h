#pragma once
// Death of every killable zombie, ordinary or clown. The car's body (tag "Car") touching the
// zombie's trigger, or a prop calling Die, runs the kill sequence of the zombie's type: the
// death bodies and effects, the kill report to the session (which removes the zombie at the
// end of the frame), a vibration, a sound, the money drop and, where the stage chose it, a
// clown zombie. A zombie that falls out of the world is removed without any of that.
#include <cstdint>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "game/catalog/ContentNames.h"
#include "game/session/ZombieType.h"

namespace engine {
class Collider;
class GameObject;
}

class Zombie : public engine::Component {
 public:
  // World height at or below which a zombie has fallen out of the world.
  static constexpr float kFallOutHeight = -100;
  // One death in five leaves a rag-doll body; the others burst.
  static constexpr float kRagDollChance = 0.2f;
  static constexpr float kRagDollScale = 1.5f;
  static constexpr float kRagDollImpulse = 200;
  static constexpr float kBodyLifetime = 4;
  static constexpr float kDieEffLifetime = 4;
  static constexpr float kGroundMarkLifetime = 3.5f;
  static constexpr float kGroundMarkHeight = 0.35f;
  static constexpr int kDieSoundCount = 5;

  ZombieType zombieType = ZombieType::None;
  std::string DieEff = ContentNames::Effect::kZombieDeath1;
  int64_t money = 0;
  bool canCreateClown = false;

  static void DeclareFields(engine::Fields<Zombie>& f);

  int64_t Money() const { return money; }
  // Also gives the zombie the look of a money carrier, or takes it away (ZombieLook).
  void SetMoney(int64_t value);
  bool CanCreateClown() const { return canCreateClown; }
  void SetCanCreateClown(bool value) { canCreateClown = value; }

  // A prop's kill, with `pos` as the hit point.
  void Die(const glm::vec3& pos);
  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void Update() override;
  // The death bodies and effects of one kill; `exPos` is where the blow came from.
  void LoadDieEff(const glm::vec3& exPos);

  // The most specific (longest) of the zombie model names that `objectName` contains; empty
  // when it contains none.
  static std::string_view ModelName(std::string_view objectName);
  // The bursting body that goes with a death effect: each stock death effect has its own, any
  // other name stands for itself.
  static std::string ExplodeBodyFor(const std::string& dieEff);

 private:
  void KillNormal(const glm::vec3& hitPoint);
  void KillClown(const glm::vec3& hitPoint);
  // The body left behind (null when its template is missing); each leaves DieEff holding the
  // body's name.
  engine::GameObject* LoadRagDoll(const glm::vec3& exPos);
  engine::GameObject* LoadBurstBody(const glm::vec3& exPos);
};
