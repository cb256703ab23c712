#include "tools/soundmaker/ZombieSounds.h"

#include <string>

#include "engine/core/Random.h"
#include "tools/soundmaker/Instruments.h"
#include "tools/soundmaker/RecipeBook.h"

namespace soundmaker {

namespace {

using I = Instruments;

// How one zombie-hit variant differs, so that a run of kills sounds like different bodies: the
// thump's weight and length, the splat's colour and wetness, an optional bone crack, and the
// grunt's pitch, vowel path, length and how late it comes after the hit.
struct HitVoice {
  float thumpHz;      // start of the body thump's falling pitch
  float thumpSeconds;
  float splatHz;
  float squelch;      // level of the wet crackle
  bool boneCrack;
  float pitchHz;
  float vowelFrom;
  float vowelTo;
  float gruntSeconds;
  float gruntDelay;
};

// The car hitting a zombie: a body thump, a wet splat and a short grunt.
Signal ZombieHit(engine::Random& rng, const HitVoice& v) {
  Signal hit = I::Thump(v.thumpHz, v.thumpHz * 0.38f, v.thumpSeconds);
  Signal splat = Synth::Noise(0.2f, rng);
  splat.LowPass(Curve::Glide(v.splatHz, 400, 0.15f)).Shape(Curve::Perc(0.001f, 0.2f));
  hit.Mix(splat, 0, 0.8f);
  Signal squelch = Synth::Crackle(Curve::Line(1500, 100, 0.18f), 0.18f, rng);
  hit.Mix(squelch.LowPass(2200), 0.01f, v.squelch);
  if (v.boneCrack) {
    Signal crack = Synth::Noise(0.025f, rng);
    hit.Mix(crack.HighPass(3000).Shape(Curve::Perc(0.0005f, 0.025f)), 0, 0.7f);
  }
  const float g = v.gruntSeconds;
  Signal grunt = Synth::Voice(Curve::Glide(v.pitchHz, v.pitchHz * 0.7f, g), Curve::Line(v.vowelFrom, v.vowelTo, g), g + 0.02f);
  grunt.RingMod(38, 0.35f).Drive(2).Shape(Curve::Adsr(0.02f, 0.1f, 0.6f, g - 0.08f, 0.1f));
  hit.Mix(grunt, v.gruntDelay, 0.7f);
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
      {150, 0.22f, 3000, 0.5f, false, 130, 0, 4, 0.30f, 0.03f},   // a plain "ugh" at once
      {95, 0.34f, 2200, 0.8f, true, 100, 3, 0, 0.42f, 0.09f},     // a heavy body, crack, late low "oah"
      {210, 0.14f, 4200, 0.3f, false, 190, 1, 4, 0.20f, 0.01f},   // a light one, a quick squeaky "eh"
      {120, 0.28f, 1700, 1.0f, true, 82, 4, 3, 0.50f, 0.14f},     // very wet, a long groan after
      {320, 0.09f, 5000, 0.2f, true, 165, 0, 3, 0.24f, 0.06f},    // a bony slap with a crack and a short "aho"
  };
  for (int i = 0; i < 5; ++i) {
    const HitVoice voice = hits[i];
    // Under the common level: a kill comes often and in bunches, and a crash must stand out.
    book.Add("僵尸被撞 (" + std::to_string(i + 1) + ")",
             {.make = [voice](engine::Random& rng) { return ZombieHit(rng, voice); }, .levelDb = -3});
  }
  book.Add("小丑出现1", {.make = ClownPops, .levelDb = -2});
  book.Add("小丑僵尸出现", {.make = ClownLaugh, .levelDb = -2});
  book.Add("小丑僵尸死亡特效", {.make = ClownDies});
  book.Add("金钱冒出", {.make = MoneyPops, .levelDb = -3});
}

}  // namespace soundmaker
