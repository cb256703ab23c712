/*
 * Moves live particles by rewriting their positions in the particle system's own list, frame after
 * frame. Update holds back until the pull is armed, the delay has run and both the system and the
 * target exist; then Pull does one step and decides whether it was the last. OnDisable arms the
 * next run and restarts the delay.
 */
#include "game/vehicle/ParticlesMove.h"

#include <vector>

#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"

REGISTER_COMPONENT(ParticlesMove);

void ParticlesMove::DeclareFields(engine::Fields<ParticlesMove>& f) {
  f.Add("targetPos", &ParticlesMove::targetPos);
  f.Add("_speed", &ParticlesMove::_speed);
  f.Add("_timerValue", &ParticlesMove::_timerValue);
  f.Add("isHide", &ParticlesMove::isHide);
  f.Add("_dis", &ParticlesMove::_dis);
  f.Add("_isAutoHide", &ParticlesMove::_isAutoHide);
  f.Add("_isPlay", &ParticlesMove::_isPlay);
}

void ParticlesMove::Start() {
  _particleSystem = GetComponent<engine::ParticleSystem>();
  // The pull moves particles in world space, so they must not follow the object.
  if (_particleSystem) _particleSystem->simulationSpace = engine::SimulationSpace::World;
}

void ParticlesMove::OnDisable() {
  _isPlay = true;
  _timer = 0;
}

void ParticlesMove::Update() {
  if (!_isPlay) return;
  _timer += engine::Time::DeltaTime();
  if (_timer < _timerValue || !_particleSystem || !targetPos) return;
  Pull(*_particleSystem);
}

void ParticlesMove::Pull(engine::ParticleSystem& particles) {
  const glm::vec3 target = targetPos->Position();
  const float step = _speed * engine::Time::DeltaTime();
  std::vector<engine::Particle>& live = particles.Particles();
  _pCount = static_cast<int>(live.size());
  int arrived = 0;
  for (engine::Particle& p : live) {
    // The step is a share of what remains, so particles slow down as they near the target: with
    // _speed 5 and a 0.02 s frame, a distance of 10 becomes 9, then 8.1.
    p.position += (target - p.position) * step;
    if (isHide && glm::distance(p.position, target) <= _dis) {
      p.startSize = 0;
      p.size = 0;
      ++arrived;
    }
  }
  // Without isHide nothing counts as arrived, so the pull lasts until no particle is live (0 of
  // 0).
  if (arrived < _pCount) return;
  // Cleared before hiding, because OnDisable sets it again for the next showing; the other order
  // could leave the pull disarmed.
  _isPlay = false;
  if (_isAutoHide) gameObject().SetActive(false);
}
