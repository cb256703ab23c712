#pragma once
// A coin pile dropped by a killed zombie. It pops up when created and pays its amount into
// the session's money when the car's body (tag "Car") touches it or when its wait runs out,
// whichever comes first; then it shows the collection effects and goes.
#include <cstdint>

#include "engine/core/Component.h"
#include "game/session/ZombieType.h"

namespace engine {
class Collider;
}

class Money : public engine::Component {
 public:
  static constexpr const char* kCarTag = "Car";
  static constexpr float kPopStartScale = 0.2f;
  static constexpr float kPopSeconds = 0.3f;

  engine::Handle<engine::GameObject> MoneyModel;  // the visible pile
  float time = 2;                                 // seconds until the drop collects itself
  int64_t moneyNum = 0;
  ZombieType zomType = ZombieType::None;

  static void DeclareFields(engine::Fields<Money>& f);

  // Sets the amount and the kind of zombie, and starts the self-collection wait.
  void Init(int64_t _m, ZombieType _type);
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void Collect();
  engine::RoutineScheduler::Id wait_ = 0;
};
