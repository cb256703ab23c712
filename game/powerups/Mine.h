#pragma once
// The mine prop's charge. It rides above the car unarmed with its countdown hidden; once the
// car sends it onto a zombie (StartExplode) it counts exTime seconds down in a figure lying flat
// above it (3, 2, 1, 0, a beep each) and then explodes, killing every zombie within `radius`.
// Stuck on its zombie it is that zombie's child, so the zombie's death by any means destroys the
// mine, which then goes off at once. Once the stage is over it goes quietly.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class TextMesh;
}

class Mine : public engine::Component {
 public:
  static constexpr float kBoomSeconds = 3;

  float radius = 2;  // blast radius
  float exTime = 3;  // seconds from arming to the blast
  engine::Handle<engine::TextMesh> txtTime;

  static void DeclareFields(engine::Fields<Mine>& f);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void StartExplode();
  bool IsArmed() const { return StartExTime; }

 private:
  engine::Routine CountDown(int seconds);
  void ShowTime(int seconds);
  // The blast; `removeSelf` is false while the mine is already being destroyed.
  void Explode(bool removeSelf);

  float timer = 0;
  bool StartExTime = false;
  bool isExplode = false;
};
