#include "tools/soundmaker/ZombieSounds.h"

#include <string>

#include "engine/core/Random.h"
#include "tools/soundmaker/Instruments.h"
#include "tools/soundmaker/RecipeBook.h"

namespace soundmaker {

namespace {

using I = Instruments;

// How one zombie-hit variant differs: the grunt's pitch and vowel path, and the splat's colour.
struct HitVoice {
  float pitchHz;
  float vowelFrom;
  float vowelTo;
  float splatHz;
  bool boneCrack;
};

// The car hitting a zombie: a body thump, a wet splat and a short grunt.
Signal ZombieHit(engine::Random& rng, const HitVoice& v) {
  Signal hit = I::Thump(150, 55, 0.22f);
  Signal splat = Synth::Noise(0.2f, rng);
  splat.LowPass(Curve::Glide(v.splatHz, 400, 0.15f)).Shape(Curve::Perc(0.001f, 0.2f));
  hit.Mix(splat, 0, 0.8f);
  Signal squelch = Synth::Crackle(Curve::Line(1500, 100, 0.18f), 0.18f, rng);
  hit.Mix(squelch.LowPass(2200), 0.01f, 0.5f);
  if (v.boneCrack) {
    Signal crack = Synth::Noise(0.025f, rng);
    hit.Mix(crack.HighPass(3000).Shape(Curve::Perc(0.0005f, 0.025f)), 0, 0.7f);
  }
  Signal grunt =
      Synth::Voice(Curve::Glide(v.pitchHz, v.pitchHz * 0.7f, 0.3f), Curve::Line(v.vowelFrom, v.vowelTo, 0.3f), 0.32f);
  grunt.RingMod(38, 0.35f).Drive(2).Shape(Curve::Adsr(0.02f, 0.1f, 0.6f, 0.22f, 0.1f));
  hit.Mix(grunt, 0.03f, 0.7f);
  return hit;
}

// Clown zombie appearing: a slide whistle up into a spring.
Signal ClownPops(engine::Random&) {
  Signal pop = I::Whistle(Curve::Glide(520, 1600, 0.4f), 0.42f);
  pop.Mix(I::Boing(260, 0.5f), 0.38f, 0.9f);
  return pop;
}

// Clown zombie appearing: a silly falling "ha-ha-ha-ha" and two honks.
Signal ClownLaugh(engine::Random&) {
  Signal laugh(1.2f);
  const float pitches[] = {430, 400, 370, 330};
  for (int i = 0; i < 4; ++i) {
    const float p = pitches[i];
    Signal ha = Synth::Voice(Curve::Glide(p * 1.1f, p, 0.12f), Curve::Line(0, 0.6f, 0.14f), 0.15f);
    laugh.Mix(ha.Shape(Curve::Adsr(0.015f, 0.05f, 0.7f, 0.1f, 0.05f)), 0.15f * static_cast<float>(i));
  }
  laugh.Mix(I::Honk(330, 0.14f), 0.68f, 0.6f);
  laugh.Mix(I::Honk(330, 0.22f), 0.86f, 0.6f);
  return laugh;
}

// Clown zombie dying: a balloon pop, a deflating honk, confetti and a slide whistle down.
Signal ClownDies(engine::Random& rng) {
  Signal pop = Synth::Noise(0.05f, rng);
  pop.HighPass(900).Shape(Curve::Perc(0.0005f, 0.05f));
  pop.Mix(I::Thump(220, 80, 0.12f), 0, 0.7f);
  Signal deflate(1.0f);
  deflate.Mix(pop);
  Signal honk = Synth::Chorus(Wave::Square, Curve::Glide(420, 150, 0.55f), 0.55f, 25, 2);
  honk.BandPass(1300, 1.1f).Drive(2).Shape(Curve::Adsr(0.01f, 0.1f, 0.8f, 0.45f, 0.1f));
  deflate.Mix(honk, 0.04f, 0.55f);
  deflate.Mix(I::Whistle(Curve::Glide(1500, 450, 0.45f), 0.45f), 0.5f, 0.5f);
  deflate.Mix(I::Sparkle(rng, 2000, 4500, 8, 0.6f), 0.05f, 0.5f);
  return deflate;
}

// Money popping out of a kill: a bubbly pop that rises, then two quick tinks upward.
Signal MoneyPops(engine::Random&) {
  Signal pop = Synth::Tone(Wave::Sine, Curve::Glide(350, 1100, 0.06f), 0.09f);
  pop.Shape(Curve::Perc(0.002f, 0.09f));
  pop.Mix(I::Bell(I::Note(88), 0.22f), 0.05f, 0.5f);
  pop.Mix(I::Bell(I::Note(95), 0.28f), 0.11f, 0.45f);
  return pop;
}

}  // namespace

void AddZombieSounds(RecipeBook& book) {
  const HitVoice hits[] = {
      {130, 0, 4, 3000, false},  // "ugh"
      {105, 3, 0, 2500, true},   // "oah", with a crack
      {160, 1, 4, 3500, false},  // "euh"
      {90, 4, 3, 2000, true},    // low "uoh", with a crack
      {140, 0, 3, 4000, false},  // "aho"
  };
  for (int i = 0; i < 5; ++i) {
    const HitVoice voice = hits[i];
    book.Add("僵尸被撞 (" + std::to_string(i + 1) + ")",
             {.make = [voice](engine::Random& rng) { return ZombieHit(rng, voice); }});
  }
  book.Add("小丑出现1", {.make = ClownPops, .levelDb = -2});
  book.Add("小丑僵尸出现", {.make = ClownLaugh, .levelDb = -2});
  book.Add("小丑僵尸死亡特效", {.make = ClownDies});
  book.Add("金钱冒出", {.make = MoneyPops, .levelDb = -3});
}

}  // namespace soundmaker
