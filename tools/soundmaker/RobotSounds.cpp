#include "tools/soundmaker/RobotSounds.h"

#include "engine/core/Random.h"
#include "tools/soundmaker/Instruments.h"
#include "tools/soundmaker/RecipeBook.h"

namespace soundmaker {

namespace {

using I = Instruments;

// Computer chatter: square blips hopping between pitches, ring-modulated.
Signal Chatter(engine::Random& rng) {
  const float pitches[] = {620, 880, 740, 1175, 990, 560};
  Signal chatter;
  float at = 0;
  for (int i = 0; i < 6; ++i) {
    const float seconds = rng.RangeFloat(0.05f, 0.1f);
    const float hz = pitches[rng.RangeInt(0, 6)];
    Signal blip = Synth::Tone(Wave::Square, Curve::Glide(hz, hz * rng.RangeFloat(0.8f, 1.25f), seconds), seconds, 0.3f);
    chatter.Mix(blip.LowPass(3000).Shape(Curve::Adsr(0.003f, 0.03f, 0.8f, seconds - 0.01f, 0.01f)), at, 0.6f);
    at += seconds + rng.RangeFloat(0.01f, 0.05f);
  }
  return chatter.RingMod(90, 0.3f);
}

// Servo whine up and back down with a settling clunk.
Signal Whir(engine::Random& rng) {
  Signal whir = I::Servo(Curve::Points({{0, 180}, {0.45f, 560}, {1.0f, 300}}), 1.0f);
  whir.Mix(I::Clank(rng, 170, 0.35f), 0.98f, 0.6f);
  return whir;
}

// Pneumatic release: a clunk, a hiss, a clunk.
Signal Hiss(engine::Random& rng) {
  Signal hiss = I::Clank(rng, 130, 0.3f);
  Signal air = Synth::Noise(0.65f, rng);
  air.HighPass(Curve::Glide(4000, 2000, 0.6f)).Shape(Curve::Points({{0, 0}, {0.04f, 1}, {0.6f, 0}}));
  hiss.Mix(air, 0.06f, 0.6f);
  hiss.Mix(I::Clank(rng, 115, 0.35f), 0.72f, 0.7f);
  return hiss;
}

// Low machine growl: a vowel through a ring modulator and a bit crusher.
Signal Growl(engine::Random&) {
  Signal growl = Synth::Voice(Curve::Points({{0, 70}, {0.4f, 85}, {1.0f, 60}}),
                              Curve::Points({{0, 3}, {0.4f, 0}, {1.0f, 4}}), 1.0f);
  growl.RingMod(55, 0.8f).Crush(6, 3).LowPass(3000);
  return growl.Shape(Curve::Adsr(0.08f, 0.2f, 0.8f, 0.85f, 0.15f));
}

// A scanning warble ending in a confirming double beep.
Signal Scan(engine::Random&) {
  Signal scan = Synth::Tone(Wave::Sine, Curve::Wave(900, 280, 6), 0.9f);
  scan.Mix(Synth::Tone(Wave::Square, Curve::Wave(450, 140, 6), 0.9f, 0.25f).LowPass(1500), 0, 0.25f);
  scan.Shape(Curve::Adsr(0.05f, 0.1f, 0.8f, 0.8f, 0.1f) * Curve::Wave(0.8f, 0.2f, 12));
  scan.Mix(I::Beep(1320, 0.07f), 0.95f, 0.6f);
  scan.Mix(I::Beep(1760, 0.1f), 1.05f, 0.6f);
  return scan;
}

// A heavy metal foot: servo zip, the stomp, the plate ringing, grit under it.
Signal Step(engine::Random& rng, float clankHz, float stompHz) {
  Signal step = I::Servo(Curve::Glide(300, 480, 0.12f), 0.12f);
  step.Gain(0.3f);
  // The stomp is driven hard so its weight still shows on small phone speakers.
  Signal stomp = I::Thump(stompHz, 30, 0.5f);
  step.Mix(stomp.Drive(4), 0.1f, 0.8f);
  step.Mix(I::Clank(rng, clankHz, 0.35f), 0.1f, 0.55f);
  step.Mix(I::Crunch(rng, 0.15f, 1500), 0.1f, 0.35f);
  return step.Room(0.25f, 0.15f);
}

}  // namespace

void AddRobotSounds(RecipeBook& book) {
  book.Add("机器人1", {.make = Chatter, .levelDb = -3});
  book.Add("机器人2", {.make = Whir, .levelDb = -3});
  book.Add("机器人3", {.make = Hiss, .levelDb = -3});
  book.Add("机器人4", {.make = Growl, .levelDb = -3});
  book.Add("机器人5", {.make = Scan, .levelDb = -3});
  book.Add("机器人走路 (1)", {.make = [](engine::Random& rng) { return Step(rng, 185, 80); }});
  book.Add("机器人走路 (2)", {.make = [](engine::Random& rng) { return Step(rng, 160, 72); }});
  // Grabbing the car: a fast servo into a clamp slamming shut, then holding pressure.
  book.Add("机器人攻击", {.make = [](engine::Random& rng) {
             Signal grab = I::Servo(Curve::Glide(250, 900, 0.25f), 0.26f);
             grab.Mix(I::Clank(rng, 240, 0.6f), 0.25f, 0.9f);
             grab.Mix(I::Thump(120, 45, 0.3f), 0.25f, 0.7f);
             Signal air = Synth::Noise(0.4f, rng);
             grab.Mix(air.HighPass(2500).Shape(Curve::Points({{0, 0}, {0.03f, 1}, {0.4f, 0}})), 0.3f, 0.35f);
             return grab;
           }});
  // Lifting the car: motors straining upward under a hydraulic hiss.
  book.Add("举起车", {.make = [](engine::Random& rng) {
             Signal lift = I::Clank(rng, 150, 0.3f);
             lift.Mix(I::Servo(Curve::Glide(160, 520, 1.0f), 1.1f), 0.05f, 0.9f);
             Signal air = Synth::Noise(1.0f, rng);
             lift.Mix(air.HighPass(3000).Shape(Curve::Points({{0, 0}, {0.2f, 0.6f}, {1.0f, 0}})), 0.1f, 0.4f);
             return lift;
           }});
  // The hand-over robot arriving: a rising rush, a heavy landing, a cheerful beep-boop.
  book.Add("机器人扔车的时候", {.make = [](engine::Random& rng) {
             Signal arrive = I::Whoosh(rng, Curve::Glide(300, 2500, 0.5f), 0.5f);
             arrive.Mix(I::Thump(90, 32, 0.5f), 0.45f, 1.0f);
             arrive.Mix(I::Clank(rng, 140, 0.4f), 0.45f, 0.4f);
             arrive.Mix(I::Beep(880, 0.08f), 0.7f, 0.5f);
             arrive.Mix(I::Beep(660, 0.12f), 0.8f, 0.5f);
             return arrive;
           }});
}

}  // namespace soundmaker
