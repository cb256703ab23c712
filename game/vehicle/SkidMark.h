#pragma once
// One tyre's rubber and smoke while it slides, on each of the car's trail objects ("Base/TrailRL"
// and the others sit where the tyres touch the ground, turned with the car's body).
//
// After every frame's moves it compares the way the trail went with the way the body points: the
// slip is how many degrees off the body's heading the tyre moves (0 while it moves slower than
// `minSpeed` units a second), smoothed over about `smoothing` seconds since the body turns in
// physics steps that do not line up with the frames. A slide starts when the slip reaches
// `minSlip` and lasts until it drops under `stopSlip` (a drift swings the body out, so all four
// tyres slide through it). The slide's strength runs from 0 at minSlip to 1 at `fullSlip`. A move
// faster than `maxSpeed` is the car put somewhere else, not driving: the slide ends there.
//  - While it slides, the ribbon `marks` gets the trail's ground point; the moment it stops, or
//    the trail is hidden, the ribbon breaks. The ribbon's object leaves the car for the top of
//    the scene when the trail starts, so the marks stay where they were laid, outlive the trail's
//    hiding and fade on their own; it goes once its last mark has faded after the car is gone.
//  - The particle system `smoke` puffs `smokeRate` times the strength per second, its puffs from
//    0.6 to 1 times their template size as the strength grows.
// Neither changes the game: the marks and the smoke draw their own random numbers, if any.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {
class ParticleSystem;
class RibbonRenderer;
}  // namespace engine

class SkidMark : public engine::Component {
 public:
  engine::Handle<engine::RibbonRenderer> marks;
  engine::Handle<engine::ParticleSystem> smoke;
  float minSpeed = 2;    // units per second
  float maxSpeed = 40;   // units per second
  float minSlip = 12;    // degrees off the heading where a slide starts
  float stopSlip = 8;    // degrees off the heading under which it stops
  float smoothing = 0.08f;
  float fullSlip = 45;   // degrees off the heading of a full slide
  float smokeRate = 30;  // puffs per second at full strength

  static void DeclareFields(engine::Fields<SkidMark>& f);

  void Start() override;
  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

  bool Sliding() const { return sliding_; }
  // This frame's slide strength, 0 (rolling) to 1.
  float Strength() const;
  // Degrees off `forward` of a move `motion` made in `seconds`; 0 for a move slower than
  // minSpeed. Backwards counts as along the heading: a tyre rolling in reverse does not slide.
  float SlipOf(const glm::vec3& motion, const glm::vec3& forward, float seconds) const;

 private:
  void Measure(float seconds);
  void Lay();

  glm::vec3 last_{0.0f};
  bool hasLast_ = false;
  float slip_ = 0;
  bool sliding_ = false;
  glm::vec2 smokeSize_{0.0f};
};
