#include "tools/soundmaker/ClownSounds.h"

#include <vector>

#include "engine/core/Random.h"
#include "tools/soundmaker/Instruments.h"
#include "tools/soundmaker/RecipeBook.h"

namespace soundmaker {

namespace {

using I = Instruments;

// Squeaky toy: air squeezed through a reed, up and back down, then the toy refilling.
Signal Squeak(engine::Random& rng) {
  Signal squeak(0.4f);
  const auto oneSqueak = [&rng](float from, float peak, float seconds) {
    const Curve pitch = Curve::Points({{0, from}, {seconds * 0.4f, peak}, {seconds, peak * 0.8f}});
    Signal s = Synth::Tone(Wave::Triangle, pitch, seconds);
    Signal air = Synth::Noise(seconds, rng);
    s.Mix(air.BandPass(pitch, 8), 0, 0.5f);
    return s.Shape(Curve::Adsr(0.01f, 0.04f, 0.8f, seconds - 0.03f, 0.03f));
  };
  squeak.Mix(oneSqueak(1300, 2300, 0.14f));
  squeak.Mix(oneSqueak(900, 1500, 0.12f), 0.2f, 0.7f);
  return squeak;
}

// Bonk on the head: a wood block and a cartoon spring falling away.
Signal Bonk(engine::Random& rng) {
  Signal bonk = Synth::Strike(640, {{1, 1, 0.12f}, {2.42f, 0.5f, 0.07f}, {4.1f, 0.3f, 0.04f}}, 0.15f);
  Signal knock = Synth::Noise(0.02f, rng);
  bonk.Mix(knock.BandPass(2000, 1).Shape(Curve::Perc(0.0005f, 0.02f)), 0, 0.6f);
  Signal wobble = Synth::Tone(Wave::Sine, Curve::Glide(520, 190, 0.3f) * Curve::Wave(1, 0.08f, 14), 0.32f);
  bonk.Mix(wobble.Shape(Curve::Perc(0.01f, 0.32f)), 0.03f, 0.5f);
  return bonk;
}

// A chipmunk "hoo!".
Signal Hoo(engine::Random&) {
  Signal hoo = Synth::Voice(Curve::Points({{0, 480}, {0.08f, 720}, {0.3f, 430}}), Curve::Line(3, 4, 0.3f), 0.3f);
  return hoo.Shape(Curve::Adsr(0.015f, 0.08f, 0.7f, 0.22f, 0.08f));
}

// Payout: a run of coins up a scale, each a step higher.
Signal CoinRun(const std::vector<float>& notes, float spacing) {
  Signal run;
  for (size_t i = 0; i < notes.size(); ++i) run.Mix(I::Coin(I::Note(notes[i])), spacing * static_cast<float>(i), 0.8f);
  return run;
}

// A slot-machine payout: a fast run of coins up the scale.
Signal SlotPayout(engine::Random&) { return CoinRun({81, 83, 86, 88, 90, 93, 95}, 0.045f); }

// Coins, then a toy-piano "ta-da".
Signal TaDaCoins(engine::Random&) {
  Signal money = CoinRun({86, 90}, 0.07f);
  money.Mix(I::Pluck(Wave::Triangle, I::Note(84), 0.15f), 0.25f, 0.6f);
  money.Mix(I::Pluck(Wave::Triangle, I::Note(91), 0.4f), 0.36f, 0.6f);
  return money;
}

}  // namespace

void AddClownSounds(RecipeBook& book) {
  // The clown's logo flying to the counter: a rising swish that lands on a bright ding.
  book.Add("clownhead", {.make = [](engine::Random& rng) {
             Signal head = I::Whoosh(rng, Curve::Glide(700, 4000, 0.3f), 0.3f);
             head.Mix(I::Bell(I::Note(91), 0.5f), 0.27f, 0.9f);
             head.Mix(I::Sparkle(rng, 3000, 5000, 5, 0.4f), 0.3f, 0.4f);
             return head;
           }});
  // Springing up with a double honk.
  book.Add("clownappear", {.make = [](engine::Random&) {
             Signal appear = I::Boing(220, 0.45f);
             appear.Mix(I::Honk(350, 0.12f), 0.35f, 0.8f);
             appear.Mix(I::Honk(350, 0.2f), 0.52f, 0.8f);
             return appear;
           }});
  book.Add("clownhit", {.make = Squeak});
  book.Add("clownhit2", {.make = Bonk});
  book.Add("clownhit3", {.make = [](engine::Random&) { return I::Honk(300, 0.28f); }});
  book.Add("clownhit4", {.make = Hoo, .levelDb = -1});
  book.Add("clownmoney", {.make = [](engine::Random&) { return CoinRun({83, 86, 90}, 0.08f); }, .levelDb = -2});
  book.Add("clownmoney2", {.make = SlotPayout, .levelDb = -2});
  book.Add("clownmoney3", {.make = TaDaCoins, .levelDb = -2});
  // Scurrying off: quick alternating patter under a wavering whistle.
  book.Add("clownrun", {.make = [](engine::Random& rng) {
             Signal run(1.0f);
             for (int i = 0; i < 10; ++i) {
               Signal step = Synth::Strike(i % 2 ? 420.0f : 520.0f, {{1, 1, 0.05f}, {2.3f, 0.4f, 0.03f}}, 0.06f);
               run.Mix(step, 0.085f * static_cast<float>(i), 0.8f);
             }
             run.Mix(I::Whistle(Curve::Wave(900, 250, 5) * Curve::Glide(1, 1.5f, 0.9f), 0.9f), 0, 0.35f);
             run.Mix(I::Whoosh(rng, Curve::Glide(1500, 500, 0.4f), 0.4f), 0.55f, 0.4f);
             return run;
           }});
  // Bursting: a sizzling fuse, a bright pop-boom, confetti and a party horn.
  book.Add(
      "clownbomb", {.make = [](engine::Random& rng) {
        Signal fuse = Synth::Crackle(2500, 0.3f, rng);
        fuse.HighPass(3000).Shape(Curve::Line(0.3f, 0.8f, 0.3f));
        Signal bomb(1.4f);
        bomb.Mix(fuse, 0, 0.35f);
        Signal boom = I::Explosion(rng, 0.6f);
        bomb.Mix(boom.HighPass(120), 0.28f, 0.8f);
        bomb.Mix(I::Sparkle(rng, 2500, 6000, 10, 0.8f), 0.32f, 0.45f);
        Signal horn = Synth::Chorus(Wave::Saw, Curve::Points({{0, 420}, {0.05f, 520}, {0.35f, 500}}), 0.35f, 15, 2);
        bomb.Mix(horn.BandPass(1500, 0.9f).Shape(Curve::Adsr(0.02f, 0.1f, 0.8f, 0.3f, 0.05f)), 0.5f, 0.45f);
        return bomb;
      }});
}

}  // namespace soundmaker
