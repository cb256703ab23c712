#include "tools/soundmaker/PropSounds.h"

#include <string>

#include "engine/core/Random.h"
#include "tools/soundmaker/Instruments.h"
#include "tools/soundmaker/RecipeBook.h"

namespace soundmaker {

namespace {

using I = Instruments;

// Major pentatonic steps from the root, two octaves: the notes magic shimmers climb through.
constexpr float kPentatonic[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21, 24};

// How one missile explosion differs from the others.
struct Blast {
  float size;
  float shrapnel;
};

Signal Lightning(engine::Random& rng) {
  // The strike: a dense electric sizzle over a buzzing arc, then the thunder rolling off.
  Signal zap = Synth::Crackle(Curve::Line(9000, 1500, 0.8f), 0.8f, rng);
  zap.HighPass(2500).Shape(Curve::Wander(0.7f, 0.3f, 25, 0.8f, rng) * Curve::Perc(0.001f, 0.8f));
  Signal arc = Synth::Tone(Wave::Saw, Curve::Wander(110, 45, 30, 0.7f, rng), 0.7f);
  arc.Drive(4).BandPass(1200, 0.8f).Shape(Curve::Wander(0.6f, 0.4f, 20, 0.7f, rng) * Curve::Perc(0.001f, 0.7f));
  zap.Mix(arc, 0, 0.7f);
  Signal crack = Synth::Noise(0.2f, rng);
  zap.Mix(crack.LowPass(3000).Shape(Curve::Perc(0.001f, 0.2f)), 0, 0.9f);
  Signal thunder = Synth::Noise(1.3f, rng);
  thunder.LowPass(160).Shape(Curve::Points({{0, 0}, {0.15f, 1}, {1.3f, 0}}));
  zap.Mix(thunder, 0.05f, 2.0f);
  return zap.Room(0.4f, 0.2f);
}

Signal Launch(engine::Random& rng) {
  Signal launch = I::Thump(160, 60, 0.2f);
  Signal rocket = Synth::Noise(0.8f, rng);
  rocket.BandPass(Curve::Glide(700, 2800, 0.6f), 1.2f)
      .Shape(Curve::Points({{0, 0}, {0.04f, 1}, {0.25f, 0.7f}, {0.8f, 0}}));
  launch.Mix(rocket, 0, 0.9f);
  Signal whistle = Synth::Tone(Wave::Sine, Curve::Glide(600, 1500, 0.7f), 0.7f);
  launch.Mix(whistle.Shape(Curve::Points({{0, 0}, {0.1f, 1}, {0.7f, 0}})), 0.05f, 0.2f);
  return launch;
}

Signal MissileBlast(engine::Random& rng, const Blast& blast) {
  Signal boom = I::Explosion(rng, blast.size);
  if (blast.shrapnel > 0) boom.Mix(I::Clank(rng, 700, 0.3f), 0.01f, blast.shrapnel);
  return boom;
}

// Power-up: a rising square sweep, chopped into a "bwoop-bwoop", landing on a ding.
Signal PowerUp(engine::Random&) {
  Signal sweep = Synth::Tone(Wave::Square, Curve::Glide(300, 1200, 0.36f), 0.36f, 0.35f);
  sweep.LowPass(3500).Shape(Curve::Wave(0.55f, 0.45f, 22));
  sweep.Mix(I::Bell(I::Note(88), 0.4f), 0.34f, 0.7f);
  sweep.Mix(I::Bell(I::Note(95), 0.4f), 0.34f, 0.4f);
  return sweep;
}

// A prop appearing: a climbing shimmer over a soft rising rush.
Signal Shimmer(engine::Random& rng) {
  Signal shimmer = I::Whoosh(rng, Curve::Glide(800, 5000, 0.6f), 0.6f);
  shimmer.Gain(0.4f);
  for (int i = 0; i < 9; ++i) {
    shimmer.Mix(I::Bell(I::Note(79 + kPentatonic[i]), 0.35f), 0.045f * static_cast<float>(i), 0.45f);
  }
  Signal pad = Synth::Chorus(Wave::Triangle, I::Note(91), 0.6f, 12, 3);
  shimmer.Mix(pad.Shape(Curve::Adsr(0.1f, 0.2f, 0.5f, 0.4f, 0.2f)), 0.35f, 0.25f);
  return shimmer;
}

// A prop flying to its slot: a swish ending in a small pop.
Signal Swish(engine::Random& rng) {
  Signal swish = I::Whoosh(rng, Curve::Glide(600, 2600, 0.35f), 0.35f);
  Signal pop = Synth::Tone(Wave::Sine, Curve::Glide(500, 1300, 0.05f), 0.08f);
  swish.Mix(pop.Shape(Curve::Perc(0.002f, 0.08f)), 0.33f, 0.8f);
  return swish;
}

// The mine sticking: a magnetic clack, then an armed beep.
Signal MineSticks(engine::Random& rng) {
  Signal stick = I::Clank(rng, 620, 0.15f);
  stick.Mix(I::Thump(220, 90, 0.1f), 0, 0.8f);
  stick.Mix(I::Beep(1760, 0.08f), 0.09f, 0.5f);
  return stick;
}

// The mine's timer: three clear beeps and a higher, longer last one.
Signal Countdown(engine::Random&) {
  Signal count;
  for (int i = 0; i < 3; ++i) count.Mix(I::Beep(I::Note(86), 0.1f), 0.3f * static_cast<float>(i));
  count.Mix(I::Beep(I::Note(93), 0.22f), 0.9f);
  return count;
}

Signal MineBlast(engine::Random& rng) {
  Signal boom = I::Explosion(rng, 1.4f);
  boom.Mix(I::Clank(rng, 520, 0.4f), 0.01f, 0.35f);
  boom.Mix(I::Crunch(rng, 0.4f, 6000), 0.02f, 0.5f);
  return boom;
}

}  // namespace

void AddPropSounds(RecipeBook& book) {
  book.Add("propappear", {.make = Shimmer, .levelDb = -2});
  book.Add("propgain", {.make = PowerUp, .levelDb = -2});
  book.Add("propmove", {.make = Swish, .levelDb = -3});
  book.Add("electricity", {.make = Lightning});
  book.Add("missileshoot", {.make = Launch});
  const Blast blasts[] = {{0.8f, 0}, {1.0f, 0.3f}, {1.2f, 0}, {0.9f, 0.4f}, {1.1f, 0.2f}};
  for (int i = 0; i < 5; ++i) {
    const Blast blast = blasts[i];
    book.Add("missileboom" + std::to_string(i + 1),
             {.make = [blast](engine::Random& rng) { return MissileBlast(rng, blast); }});
  }
  book.Add("minehit", {.make = MineSticks, .levelDb = -2});
  book.Add("countdown", {.make = Countdown, .levelDb = -3});
  book.Add("mineboom", {.make = MineBlast, .levelDb = 1});
}

}  // namespace soundmaker
