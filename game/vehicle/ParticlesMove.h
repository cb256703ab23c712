#pragma once
// Pulls the live particles of the particle effect on the same object toward a target, armed each
// time the object is hidden so that the pull runs the next time it is shown: after a delay, every
// frame each particle covers `_speed` of its remaining distance per second; with isHide a
// particle within `_dis` of the target shrinks to nothing and counts as arrived. Once every live
// particle has arrived (or none is left) the pull ends and, with _isAutoHide, the object hides.
#include "engine/core/Component.h"

namespace engine {
class ParticleSystem;
}

class ParticlesMove : public engine::Component {
 public:
  engine::Handle<engine::Transform> targetPos;
  float _speed = 0;        // fraction of the remaining distance covered per second
  float _timerValue = 0;   // delay before the pull starts, seconds
  bool isHide = false;     // shrink particles to nothing when they arrive
  float _dis = 0;          // arrival distance
  bool _isAutoHide = true; // hide the object when every particle has arrived
  bool _isPlay = false;    // the pull is armed

  static void DeclareFields(engine::Fields<ParticlesMove>& f);

  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Pull(engine::ParticleSystem& particles);

  engine::Handle<engine::ParticleSystem> _particleSystem;
  int _pCount = 0;
  float _timer = 0;
};
