// Particle emission and simulation, without a GL device.
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "tests/core/SceneFixture.h"

using namespace engine;

namespace {

// Steps a particle system through scene frames of 0.01 s and checks the count and state of its
// particles. The constructor makes the system quiet: no emission over time, no speed and a
// lifetime of 100 s, so whatever a test sees comes from what it set itself. Play() comes last,
// after the settings and the fixed seed. Tests then change settings, start again or emit by hand,
// and let Seconds() move time on.
class Particles : public SceneFixture {
 protected:
  Particles() {
    object = scene().CreateObject("Effect");
    ps = object->AddComponent<ParticleSystem>();
    ps->rateOverTime = 0;
    ps->startLifetime = {100, 100};
    ps->startSpeed = {0, 0};
    ps->seed = 5;
    ps->Play();
  }
  // Adding 0.5 rounds to the nearest frame, so a product just below a whole number does not lose
  // one. 2.25 s is 225 frames.
  void Seconds(double s) { RunFrames(static_cast<int>(s * 100 + 0.5), 0.01); }

  GameObject* object;
  ParticleSystem* ps;
};

TEST_F(Particles, EmitsByRateAndBurstsEveryCycleUpToTheMaximum) {
  struct Case {
    const char* what;
    float rate;
    std::vector<ParticleBurst> bursts;
    bool looping;
    int max;
    double seconds;
    int expected;
  };
  // The expected counts rest on a cycle of one second. With bursts at 0 and 0.5 s, 1.75 s sees 7 +
  // 10 + 7 + 10 = 34; without looping, 20 per second plus one burst stops at 30.
  const Case cases[] = {
      {"rate over time", 50, {}, true, 1000, 1.0, 50},
      {"a burst per cycle", 0, {{0.5f, 10}}, true, 1000, 2.25, 20},
      {"a burst and a burst at the start", 0, {{0, 7}, {0.5f, 10}}, true, 1000, 1.75, 34},
      {"no second cycle without looping", 20, {{0.5f, 10}}, false, 1000, 2.5, 30},
      {"capped", 0, {{0, 40}}, true, 25, 3.5, 25},
  };
  for (const Case& c : cases) {
    ps->rateOverTime = c.rate;
    ps->bursts = c.bursts;
    ps->looping = c.looping;
    ps->maxParticles = c.max;
    // Starts each case from nothing. Particles of the previous case live for 100 s and would
    // otherwise be counted again.
    ps->Play();
    Seconds(c.seconds);
    // Emission by rate may be one particle off at the moment of counting, while bursts must match
    // exactly.
    EXPECT_NEAR(ps->ParticleCount(), c.expected, c.rate > 0 ? 1 : 0) << c.what;
    EXPECT_EQ(ps->IsPlaying(), c.looping) << c.what;
  }
}

TEST_F(Particles, GravityColourAndSizeFollowTheSettings) {
  ps->gravityModifier = 1;
  ps->startLifetime = {2, 2};
  ps->startSize = {2, 2};
  ps->startColors = {{1, 0.5f, 0, 1}};
  ps->colorOverLifetime = {{1, 1, 1, 1}, {1, 1, 1, 0}};
  ps->sizeOverLifetime = {1, 0};
  ps->Emit(1);
  Seconds(1.0);
  ASSERT_EQ(ps->ParticleCount(), 1);
  const Particle& p = ps->Particles()[0];
  EXPECT_NEAR(p.position.y, -0.5f * ParticleSystem::kGravity, 0.1f);  // half g t² after one second
  // Halfway through a life of 2 s the size is 2 * 0.5 = 1, and the alpha has faded from 1 to 0.5.
  EXPECT_NEAR(p.size, 1.0f, 1e-3f);
  EXPECT_NEAR(p.color.w, 0.5f, 1e-3f);
  EXPECT_EQ(p.color.y, 0.5f);
  // Brings the age to 2.01 s, one frame past the lifetime, so rounding in the summed steps does
  // not matter.
  Seconds(1.01);
  EXPECT_EQ(ps->ParticleCount(), 0) << "gone after its lifetime";
}

TEST_F(Particles, LocalParticlesMoveWithTheirObjectAndWorldOnesStay) {
  for (SimulationSpace space : {SimulationSpace::World, SimulationSpace::Local}) {
    ps->simulationSpace = space;
    ps->Play();
    ps->Emit(1);
    // Moved only after emitting: a world particle must stay near x = 0, while a local one follows
    // to 5.
    object->transform().SetPosition({5, 0, 0});
    Seconds(0.1);
    const glm::vec3 world = space == SimulationSpace::Local
                                ? object->transform().TransformPoint(ps->Particles()[0].position)
                                : ps->Particles()[0].position;
    EXPECT_NEAR(world.x, space == SimulationSpace::Local ? 5.0f : 0.0f, 0.25f) << NamedEnum<SimulationSpace>::Name(space);
    // World particles keep the place where they were emitted, so a pass has to start with the
    // object at the origin.
    object->transform().SetPosition({0, 0, 0});
  }
}

TEST_F(Particles, ShapesEmitWhereAndWhitherTheySay) {
  // With a speed of 1 the velocity is a unit vector and serves as the direction below.
  ps->startSpeed = {1, 1};
  ps->radius = 1;
  ps->angle = 30;
  ps->boxSize = {2, 4, 6};
  for (EmitterShape shape : {EmitterShape::Sphere, EmitterShape::Cone, EmitterShape::Box}) {
    ps->shape = shape;
    ps->Play();
    ps->Emit(200);
    for (const Particle& p : ps->Particles()) {
      const glm::vec3 dir = p.velocity;
      EXPECT_NEAR(glm::length(dir), 1, 1e-4f);
      if (shape == EmitterShape::Sphere) {
        EXPECT_LE(glm::length(p.position), 1.0001f);
        // Close to the centre the normalized position is unreliable, so the direction is not
        // compared there.
        if (glm::length(p.position) > 0.01f) {
          EXPECT_GT(glm::dot(glm::normalize(p.position), dir), 0.999f);
        }
      } else if (shape == EmitterShape::Cone) {
        EXPECT_NEAR(p.position.y, 0, 1e-5f);
        EXPECT_LE(glm::length(p.position), 1.0001f);
        // The cosine falls as the angle grows, so within 30 degrees of +Y means y is at least
        // about 0.866.
        EXPECT_GE(dir.y, std::cos(glm::radians(30.0f)) - 1e-4f) << "inside the cone";
      } else {
        // boxSize gives full lengths: 2, 4, 6 reach 1, 2, 3 to either side.
        EXPECT_TRUE(glm::all(glm::lessThanEqual(glm::abs(p.position), glm::vec3(1, 2, 3))));
        EXPECT_EQ(dir, glm::vec3(0, 1, 0));
      }
    }
  }
}

TEST_F(Particles, LiveParticlesCanBeChangedAndShowingTheObjectRestartsIt) {
  ps->Emit(3);
  // The next step must drop the middle particle, after which the last one is found in slot 1.
  ps->Particles()[1].age = 200;  // past its lifetime
  ps->Particles()[2].position = {0, 9, 0};
  Seconds(0.01);
  ASSERT_EQ(ps->ParticleCount(), 2);
  EXPECT_EQ(ps->Particles()[1].position, glm::vec3(0, 9, 0));

  ps->bursts = {{0, 4}};
  object->SetActive(false);
  EXPECT_EQ(ps->ParticleCount(), 2) << "hiding keeps the state";
  object->SetActive(true);
  Seconds(0.01);
  EXPECT_EQ(ps->ParticleCount(), 4) << "showing starts over: the old particles are gone, the burst fired";
}

}  // namespace
