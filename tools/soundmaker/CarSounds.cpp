/*
 * Builds car sounds from layered synthesis and hands them to a RecipeBook, each as a make function
 * with mastering settings. Engine, Squeal and GravelDrift render textures longer than their loop,
 * because Mastering::JoinLoop blends the surplus into the start. WallCrash and the landing are
 * one-shots stacked from Instruments at small time offsets. Randomness comes from the rng passed
 * to make, so reordering the calls that draw from it changes the result for a given seed.
 */
#include "tools/soundmaker/CarSounds.h"

#include "engine/core/Random.h"
#include "tools/soundmaker/Instruments.h"
#include "tools/soundmaker/RecipeBook.h"

namespace soundmaker {

namespace {

using I = Instruments;

// Sets both the rendered length and the recipe's loopSeconds, so the two stay in step. Another
// length must still hold whole cycles of every engine tone and of the 0.5 Hz wobble.
constexpr float kEngineLoop = 4.0f;
constexpr float kDriftLoop = 3.0f;

// Engine tones use whole numbers of cycles over the loop (frequencies in quarter hertz, wobble
// at 0.5 Hz) so the tone itself repeats exactly; the seam fade then only has to join the noise.
Signal Engine(engine::Random& rng, float firingHz, float nasalHz, float growl) {
  // A crossfaded JoinLoop throws if the render is shorter than loop plus seam; the extra 0.05 s is
  // margin.
  const float seconds = kEngineLoop + kSeamSeconds + 0.05f;
  const Curve firing = Curve::Wave(firingHz, firingHz * 0.015f, 0.5f);
  Signal engine = Synth::Tone(Wave::Square, firing, seconds, 0.18f);
  engine.LowPass(nasalHz, 1.4f);
  // The half-rate tone has to close over the loop too, so firingHz must be a multiple of 0.5: 83.5
  // Hz gives 41.75 Hz, which is 167 cycles in 4 s.
  Signal lump = Synth::Tone(Wave::Saw, firing * Curve(0.5f), seconds);
  engine.Mix(lump.LowPass(nasalHz * 0.5f), 0, growl);
  Signal combustion = Synth::Noise(seconds, rng);
  // The envelope swings between 0 and 1 at firingHz, so the noise comes in puffs at the engine's
  // rate instead of a steady hiss.
  combustion.LowPass(nasalHz * 1.5f).Shape(Curve::Wave(0.5f, 0.5f, firingHz));
  engine.Mix(combustion, 0, 0.4f);
  engine.Drive(1.8f).LowPass(2800);
  return engine;
}

Signal Squeal(engine::Random& rng, float hz, float chirp, float hissHz, float roughness) {
  const float seconds = kDriftLoop + kSeamSeconds + 0.05f;
  // With hz 1250 and chirp 0.07 the pitch strays up to 87.5 Hz either way. The wander does not
  // repeat over the loop, so the seam fade has to join the tone as well as the noise.
  const Curve pitch = Curve::Wander(hz, hz * chirp, 7, seconds, rng);
  Signal squeal = Synth::Tone(Wave::Sine, pitch, seconds);
  squeal.Mix(Synth::Tone(Wave::Triangle, pitch * Curve(2.0f), seconds), 0, 0.15f);
  squeal.Shape(Curve::Wander(0.75f, 0.25f, 9, seconds, rng));
  Signal hiss = Synth::Noise(seconds, rng);
  hiss.BandPass(hissHz, 2.5f).Shape(Curve::Wander(0.7f, 0.3f, 11, seconds, rng));
  squeal.Mix(hiss, 0, roughness);
  Signal rumble = Synth::Noise(seconds, rng);
  squeal.Mix(rumble.LowPass(250), 0, 0.5f);
  return squeal;
}

Signal GravelDrift(engine::Random& rng) {
  const float seconds = kDriftLoop + kSeamSeconds + 0.05f;
  Signal gravel = Synth::Crackle(Curve::Wander(1400, 600, 5, seconds, rng), seconds, rng);
  gravel.BandPass(1800, 0.8f);
  Signal hiss = Synth::Noise(seconds, rng);
  hiss.LowPass(Curve::Wander(1500, 500, 4, seconds, rng)).Shape(Curve::Wander(0.7f, 0.3f, 6, seconds, rng));
  gravel.Mix(hiss, 0, 0.6f);
  Signal squeal = Synth::Tone(Wave::Sine, Curve::Wander(950, 60, 5, seconds, rng), seconds);
  // This envelope can sink to 0, letting the squeal drop out while the gravel carries on.
  gravel.Mix(squeal.Shape(Curve::Wander(0.5f, 0.5f, 3, seconds, rng)), 0, 0.25f);
  return gravel;
}

Signal WallCrash(engine::Random& rng, float metalHz, float crunchHz, float glass) {
  Signal crash = I::Thump(130, 42, 0.45f);
  crash.Mix(I::Crunch(rng, 0.55f, crunchHz), 0, 0.9f);
  crash.Mix(I::Clank(rng, metalHz, 0.7f), 0.005f, 0.45f);
  // A second, shorter clank 25 ms after the first; the 1.37 ratio puts it at about 425 Hz when
  // metalHz is 310.
  crash.Mix(I::Clank(rng, metalHz * 1.37f, 0.4f), 0.03f, 0.25f);
  if (glass > 0) crash.Mix(I::Sparkle(rng, 5200, 3000, 9, 0.5f), 0.04f, glass);
  crash.Room(0.35f, 0.2f);
  return crash;
}

}  // namespace

// A wreck is the loudest thing in the game: 6 dB over a kill (which sits 3 dB under the
// common level), so losing the car is heard even in the middle of a crowd.
constexpr float kCrashDb = 3;

void AddCarSounds(RecipeBook& book) {
  book.Add("车辆启动后循环(1)", {.make = [](engine::Random& rng) { return Engine(rng, 48, 650, 0.6f); },
                                 .levelDb = -4,
                                 .loopSeconds = kEngineLoop});
  book.Add("车辆启动后循环(2)", {.make = [](engine::Random& rng) { return Engine(rng, 83.5f, 900, 0.3f); },
                                 .levelDb = -4,
                                 .loopSeconds = kEngineLoop});

  book.Add("漂移 (1)", {.make = [](engine::Random& rng) { return Squeal(rng, 1250, 0.07f, 2600, 0.35f); },
                        .levelDb = -5,
                        .loopSeconds = kDriftLoop});
  book.Add("漂移 (2)", {.make = [](engine::Random& rng) { return Squeal(rng, 1700, 0.09f, 3500, 0.5f); },
                        .levelDb = -5,
                        .loopSeconds = kDriftLoop});
  book.Add("漂移 (3)", {.make = GravelDrift, .levelDb = -5, .loopSeconds = kDriftLoop});

  // Mastering aims the loudest 100 ms at -16 + 3 = -13 dB, then limits the peaks to its ceiling.
  book.Add("撞车 (1)", {.make = [](engine::Random& rng) { return WallCrash(rng, 310, 4000, 0); }, .levelDb = kCrashDb});
  book.Add("撞车 (2)", {.make = [](engine::Random& rng) { return WallCrash(rng, 205, 2500, 0); }, .levelDb = kCrashDb});
  book.Add("撞车 (3)", {.make = [](engine::Random& rng) { return WallCrash(rng, 260, 5000, 0.5f); }, .levelDb = kCrashDb});

  // A heavy landing: the body thud, the suspension bouncing once, loose parts rattling.
  book.Add("车被扔落地", {.make = [](engine::Random& rng) {
             Signal land = I::Thump(95, 33, 0.7f);
             land.Mix(I::Crunch(rng, 0.3f, 2200), 0, 0.6f);
             land.Mix(I::Boing(140, 0.45f), 0.03f, 0.35f);
             Signal rattle = Synth::Crackle(Curve::Line(600, 50, 0.4f), 0.4f, rng);
             land.Mix(rattle.BandPass(2600, 1.5f), 0.05f, 0.6f);
             // The bounce: a lower, quieter thump that starts while the first, 0.7 s long, is
             // still sounding.
             land.Mix(I::Thump(70, 35, 0.3f), 0.22f, 0.35f);
             land.Room(0.3f, 0.15f);
             return land;
           }});

  // Note 83 is about 988 Hz. Coin takes no rng, so the parameter stays unnamed.
  book.Add("游戏中收钱", {.make = [](engine::Random&) { return I::Coin(I::Note(83)); }, .levelDb = -2});
}

}  // namespace soundmaker
