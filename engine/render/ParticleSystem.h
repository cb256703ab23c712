#pragma once
// A particle effect, configured in its template: emission over time and in bursts, each
// particle's lifetime, speed, size and colour drawn from ranges ([min, max]) or lists, gravity,
// colour and size over the particle's life (keys spread evenly from birth to death, multiplying
// the start values), an emitter shape, world or local simulation, and a maximum count. The
// material decides the look: "Materials/ParticleAlpha" (default) or "Materials/ParticleAdditive".
//
// Shapes emit from the object's origin and around its +Y: a sphere of `radius` (outward), a
// cone whose base disc has `radius` and whose sides open by `angle` degrees, or a box of
// `boxSize` (straight up).
//
// With playOnAwake the system starts over whenever its object becomes active, so an effect is
// replayed by hiding and showing it. It simulates in Update with game time; Particles() gives
// the live particles to read and change.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Random.h"
#include "engine/render/Drawable.h"
#include "engine/render/MaterialSlot.h"
#include "engine/render/NamedEnumCodec.h"
#include "engine/render/Particle.h"
#include "engine/render/ParticleBurst.h"

namespace engine {

enum class EmitterShape { Sphere, Cone, Box };
enum class SimulationSpace { Local, World };

template <>
struct EnumNames<EmitterShape> {
  static constexpr std::pair<EmitterShape, const char*> kValues[] = {
      {EmitterShape::Sphere, "sphere"}, {EmitterShape::Cone, "cone"}, {EmitterShape::Box, "box"}};
};
template <>
struct FieldCodec<EmitterShape> : NamedEnumCodec<EmitterShape> {};
template <>
struct EnumNames<SimulationSpace> {
  static constexpr std::pair<SimulationSpace, const char*> kValues[] = {{SimulationSpace::Local, "local"},
                                                                        {SimulationSpace::World, "world"}};
};
template <>
struct FieldCodec<SimulationSpace> : NamedEnumCodec<SimulationSpace> {};

class ParticleSystem : public Drawable {
 public:
  static constexpr float kGravity = 9.81f;

  float duration = 1;  // seconds of one emission cycle
  bool looping = true;
  bool playOnAwake = true;
  glm::vec2 startLifetime{1, 1};
  glm::vec2 startSpeed{2, 2};
  glm::vec2 startSize{0.3f, 0.3f};
  std::vector<glm::vec4> startColors;  // one is picked per particle; none: white
  float gravityModifier = 0;           // times 9.81 units/s² downwards
  float rateOverTime = 10;             // particles per second
  std::vector<ParticleBurst> bursts;
  std::vector<glm::vec4> colorOverLifetime;
  std::vector<float> sizeOverLifetime;
  EmitterShape shape = EmitterShape::Cone;
  float radius = 0.1f;
  float angle = 25;
  glm::vec3 boxSize{1, 1, 1};
  SimulationSpace simulationSpace = SimulationSpace::World;
  int maxParticles = 500;
  int seed = 0;  // 0: a different stream per system
  MaterialSlot material{"Materials/ParticleAlpha"};

  static void DeclareFields(Fields<ParticleSystem>& f);
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void Collect(RenderQueue& queue, const CameraView& view) override;

  // From the start of the cycle, with no particles.
  void Play();
  // No new particles; the live ones finish their lives.
  void Stop();
  void Clear() { particles_.clear(); }
  void Emit(int count);
  // Emits due particles and moves the live ones `dt` seconds on.
  void Simulate(float dt);

  bool IsPlaying() const { return playing_; }
  // Playing or still showing particles.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  std::vector<Particle>& Particles() { return particles_; }

 private:
  void Age(float dt);
  void EmitFor(float from, float to);
  void Spawn();
  void SampleShape(glm::vec3& position, glm::vec3& direction);

  std::vector<Particle> particles_;
  Random random_;
  bool playing_ = false;
  float time_ = 0;
  float rateCarry_ = 0;
};

}  // namespace engine
