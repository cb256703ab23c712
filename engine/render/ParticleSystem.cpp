/*
 * Simulates particles on the CPU and queues each as a coloured quad instance. Awake seeds the
 * random source, and Play clears the particles and restarts the cycle clock. Simulate then ages
 * what is alive and walks the elapsed time through the cycle, where EmitFor turns bursts and rate
 * into counts and Spawn fills in each new particle. Stop ends emission only: living particles go
 * on ageing until they expire.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/CameraView.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/RenderQueue.h"

namespace engine {
namespace {

// With a duration of zero, a looping system would take steps of no length and Simulate's loop
// would not end.
constexpr float kMinDuration = 0.01f;

// Piecewise-linear through keys spread evenly over t in [0, 1]; `fallback` when there are none.
template <class T>
T SampleKeys(const std::vector<T>& keys, float t, T fallback) {
  if (keys.empty()) return fallback;
  if (keys.size() == 1) return keys.front();
  const float x = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(keys.size() - 1);
  // Capped so that key i + 1 exists. With three keys, t = 0.75 gives x = 1.5, halfway between keys
  // 1 and 2; t = 1 gives i = 1 and a mix of 1, the last key.
  const size_t i = std::min(static_cast<size_t>(x), keys.size() - 2);
  return glm::mix(keys[i], keys[i + 1], x - static_cast<float>(i));
}

}  // namespace

REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::DeclareFields(Fields<ParticleSystem>& f) {
  f.Add("duration", &ParticleSystem::duration);
  f.Add("looping", &ParticleSystem::looping);
  f.Add("playOnAwake", &ParticleSystem::playOnAwake);
  f.Add("startLifetime", &ParticleSystem::startLifetime);
  f.Add("startSpeed", &ParticleSystem::startSpeed);
  f.Add("startSize", &ParticleSystem::startSize);
  f.Add("startColors", &ParticleSystem::startColors);
  f.Add("gravityModifier", &ParticleSystem::gravityModifier);
  f.Add("rateOverTime", &ParticleSystem::rateOverTime);
  f.Add("bursts", &ParticleSystem::bursts);
  f.Add("colorOverLifetime", &ParticleSystem::colorOverLifetime);
  f.Add("sizeOverLifetime", &ParticleSystem::sizeOverLifetime);
  f.Add("shape", &ParticleSystem::shape);
  f.Add("radius", &ParticleSystem::radius);
  f.Add("angle", &ParticleSystem::angle);
  f.Add("boxSize", &ParticleSystem::boxSize);
  f.Add("simulationSpace", &ParticleSystem::simulationSpace);
  f.Add("maxParticles", &ParticleSystem::maxParticles);
  f.Add("seed", &ParticleSystem::seed);
  f.Add("material", &ParticleSystem::material);
}

// A nonzero seed repeats the same sequence on each run; zero falls back to the instance id.
void ParticleSystem::Awake() { random_.Reseed(seed != 0 ? static_cast<uint64_t>(seed) : InstanceId()); }

void ParticleSystem::OnEnable() {
  Drawable::OnEnable();
  if (playOnAwake) Play();
}

void ParticleSystem::Play() {
  particles_.clear();
  playing_ = true;
  time_ = 0;
  rateCarry_ = 0;
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Update() { Simulate(Time::DeltaTime()); }

void ParticleSystem::Simulate(float dt) {
  // Ageing comes first, so particles emitted below start at age zero at their emission point, and
  // those that expire now free room under maxParticles.
  Age(dt);
  const float cycle = std::max(duration, kMinDuration);
  float remaining = dt;
  // Splits the time at cycle ends. With duration 1, time_ 0.9 and dt 0.3, the steps are 0.1 and
  // 0.2, and a burst at time 0 fires in the second.
  while (playing_ && remaining > 0) {
    const float step = std::min(remaining, cycle - time_);
    EmitFor(time_, time_ + step);
    time_ += step;
    remaining -= step;
    if (time_ >= cycle) {
      time_ = 0;
      // Without looping this ends the loop, and the time left over emits nothing.
      playing_ = looping;
    }
  }
}

void ParticleSystem::EmitFor(float from, float to) {
  // The range leaves out its end, so a burst on the border of two steps fires once, in the later
  // one. A burst set at the cycle's length or beyond is not reached.
  for (const auto& b : bursts)
    if (b.time >= from && b.time < to) Emit(b.count);
  // The fraction is carried over so that short frames keep the rate: at 10 per second, steps of
  // 0.25 s emit 2, then 3.
  rateCarry_ += rateOverTime * (to - from);
  const int due = static_cast<int>(rateCarry_);
  rateCarry_ -= static_cast<float>(due);
  Emit(due);
}

void ParticleSystem::Emit(int count) {
  // Particles over the limit are dropped, not postponed, since EmitFor has already taken them off
  // the carry.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) Spawn();
}

void ParticleSystem::SampleShape(glm::vec3& position, glm::vec3& direction) {
  switch (shape) {
    case EmitterShape::Sphere: {
      // An even height and an even angle together spread directions evenly over the sphere.
      const float z = random_.RangeFloat(-1, 1);
      const float phi = random_.RangeFloat(0, glm::two_pi<float>());
      const float r = std::sqrt(std::max(0.0f, 1 - z * z));
      direction = glm::vec3(r * std::cos(phi), z, r * std::sin(phi));
      // The cube root fills the volume evenly: a draw of 0.125 lands at half the radius, within
      // which lies an eighth of the ball.
      position = direction * radius * std::cbrt(random_.Unit());
      return;
    }
    case EmitterShape::Cone: {
      // The farther from the axis a particle starts, the more it leans out.
      const float s = std::sqrt(random_.Unit());
      const float phi = random_.RangeFloat(0, glm::two_pi<float>());
      const glm::vec3 out(std::cos(phi), 0, std::sin(phi));
      // The square root in s spreads starts evenly over the disc. With angle 30, a draw of 0.25
      // gives s = 0.5: half the radius out, leaning 15 degrees.
      const float tilt = glm::radians(angle) * s;
      position = out * radius * s;
      direction = glm::vec3(0, std::cos(tilt), 0) + out * std::sin(tilt);
      return;
    }
    case EmitterShape::Box:
      position = (glm::vec3(random_.Unit(), random_.Unit(), random_.Unit()) - 0.5f) * boxSize;
      direction = glm::vec3(0, 1, 0);
      return;
  }
}

void ParticleSystem::Spawn() {
  glm::vec3 position, direction;
  SampleShape(position, direction);
  Particle p;
  const float speed = random_.RangeFloat(startSpeed.x, startSpeed.y);
  // World particles use the emitter's transform only at birth and then stay behind when it moves;
  // local ones follow it, as Collect transforms them at draw time.
  if (simulationSpace == SimulationSpace::World) {
    p.position = transform().TransformPoint(position);
    p.velocity = transform().TransformDirection(direction) * speed;
  } else {
    p.position = position;
    p.velocity = direction * speed;
  }
  // The floor keeps Age from dividing by zero.
  p.lifetime = std::max(random_.RangeFloat(startLifetime.x, startLifetime.y), 1e-3f);
  p.startSize = random_.RangeFloat(startSize.x, startSize.y);
  p.startColor = startColors.empty()
                     ? glm::vec4(1.0f)
                     : startColors[static_cast<size_t>(random_.RangeInt(0, static_cast<int>(startColors.size())))];
  // Sampled at 0 because a new particle can be drawn before Age first reaches it.
  p.size = p.startSize * SampleKeys(sizeOverLifetime, 0.0f, 1.0f);
  p.color = p.startColor * SampleKeys(colorOverLifetime, 0.0f, glm::vec4(1.0f));
  particles_.push_back(p);
}

void ParticleSystem::Age(float dt) {
  glm::vec3 gravity(0, -kGravity * gravityModifier, 0);
  // World down is turned into the emitter's axes, so local particles still fall downward in the
  // world when the emitter is tilted.
  if (simulationSpace == SimulationSpace::Local) gravity = transform().InverseTransformDirection(gravity);
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    const float t = p.age / p.lifetime;
    // Worked out from the start value each time, so the curve does not compound from frame to
    // frame.
    p.size = p.startSize * SampleKeys(sizeOverLifetime, t, 1.0f);
    p.color = p.startColor * SampleKeys(colorOverLifetime, t, glm::vec4(1.0f));
  }
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                  [](const Particle& p) { return p.age >= p.lifetime; }),
                   particles_.end());
}

void ParticleSystem::Collect(RenderQueue& queue, const CameraView& view) {
  const Material* mat = material.Get();
  if (!mat || particles_.empty()) return;
  const Mesh& quad = *MeshPrimitives::Get(PrimitiveShape::Quad);
  const bool local = simulationSpace == SimulationSpace::Local;
  const glm::mat4& toWorld = transform().LocalToWorld();
  // One depth, taken at the emitter, serves all its particles.
  const float depth = view.Depth(transform().Position());
  for (const auto& p : particles_) {
    const glm::vec3 world = local ? glm::vec3(toWorld * glm::vec4(p.position, 1)) : p.position;
    // Only place and size enter the matrix, so the emitter's rotation and scale do not turn or
    // stretch the quads.
    const glm::mat4 m = glm::scale(glm::translate(glm::mat4(1.0f), world), glm::vec3(p.size));
    queue.AddInstance(quad, *mat, InstanceData{m, p.color}, depth);
  }
}

}  // namespace engine
