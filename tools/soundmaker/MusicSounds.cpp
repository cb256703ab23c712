#include "tools/soundmaker/MusicSounds.h"

#include <array>

#include "engine/core/Random.h"
#include "tools/soundmaker/Instruments.h"
#include "tools/soundmaker/RecipeBook.h"

namespace soundmaker {

namespace {

using I = Instruments;

// Four chords, one a bar: a root for the bass and three tones for the pads and arpeggios.
struct Bar {
  float root;
  std::array<float, 3> tones;
};

// C, G, A minor, F: bright and driving under the run.
constexpr std::array<Bar, 4> kRunBars{{{36, {60, 64, 67}}, {43, {59, 62, 67}}, {45, {60, 64, 69}}, {41, {60, 65, 69}}}};
// F, A minor, D minor, C: slow and open on the home screen.
constexpr std::array<Bar, 4> kHomeBars{{{41, {65, 69, 72}}, {45, {64, 69, 72}}, {38, {62, 65, 69}}, {36, {60, 64, 67}}}};

constexpr float kRunBeat = 60.0f / 132;   // 132 beats a minute
constexpr float kHomeBeat = 60.0f / 88;   // 88 beats a minute
constexpr float kRunLoop = 16 * kRunBeat;
constexpr float kHomeLoop = 16 * kHomeBeat;

Signal Hat(engine::Random& rng, float seconds) {
  Signal hat = Synth::Noise(seconds, rng);
  return hat.HighPass(7500).Shape(Curve::Perc(0.001f, seconds));
}

Signal Clap(engine::Random& rng) {
  Signal clap = Synth::Noise(0.2f, rng);
  clap.BandPass(1600, 0.8f).Shape(Curve::Perc(0.002f, 0.2f));
  clap.Mix(Synth::Tone(Wave::Sine, 200, 0.08f).Shape(Curve::Perc(0.001f, 0.08f)), 0, 0.5f);
  return clap;
}

// The run: four-on-the-floor kicks, claps on two and four, open hats on the off-beats, an
// octave-jumping bass on the eighths and a square arpeggio on the sixteenths.
Signal RunMusic(engine::Random& rng) {
  Signal music(kRunLoop);
  for (int beat = 0; beat < 16; ++beat) {
    const float at = kRunBeat * static_cast<float>(beat);
    music.Mix(I::Thump(140, 48, 0.22f), at, 0.6f);
    if (beat % 2 == 1) music.Mix(Clap(rng), at, 0.32f);
    music.Mix(Hat(rng, 0.07f), at + kRunBeat / 2, 0.16f);
  }
  const int arp[] = {0, 1, 2, 1, 0, 2, 1, 2};
  for (int bar = 0; bar < 4; ++bar) {
    const Bar& chord = kRunBars[static_cast<size_t>(bar)];
    const float start = 4 * kRunBeat * static_cast<float>(bar);
    for (int eighth = 0; eighth < 8; ++eighth) {
      const float note = chord.root + (eighth % 2 == 1 ? 12.0f : 0.0f);
      music.Mix(I::Pluck(Wave::Saw, I::Note(note), kRunBeat * 0.45f, 2.5f), start + kRunBeat / 2 * static_cast<float>(eighth),
                0.42f);
    }
    for (int sixteenth = 0; sixteenth < 16; ++sixteenth) {
      const float note = chord.tones[static_cast<size_t>(arp[sixteenth % 8])] + 12;
      music.Mix(I::Pluck(Wave::Square, I::Note(note), kRunBeat * 0.3f, 5),
                start + kRunBeat / 4 * static_cast<float>(sixteenth), sixteenth % 4 == 0 ? 0.22f : 0.14f);
    }
  }
  return music;
}

// Home: soft chorused pads a bar long, a bell picking the chord tones and a gentle kick on the
// first and third beats.
Signal HomeMusic(engine::Random& rng) {
  Signal music(kHomeLoop);
  const int bell[] = {2, 1, 0, 1};
  for (int bar = 0; bar < 4; ++bar) {
    const Bar& chord = kHomeBars[static_cast<size_t>(bar)];
    const float start = 4 * kHomeBeat * static_cast<float>(bar);
    for (float tone : chord.tones) {
      Signal pad = Synth::Chorus(Wave::Triangle, I::Note(tone), 4 * kHomeBeat, 10, 3);
      music.Mix(pad.LowPass(1800).Shape(Curve::Adsr(0.4f, 0.3f, 0.8f, 4 * kHomeBeat - 0.6f, 0.6f)), start, 0.12f);
    }
    music.Mix(I::Pluck(Wave::Sine, I::Note(chord.root), 4 * kHomeBeat, 1.5f), start, 0.4f);
    for (int beat = 0; beat < 4; ++beat) {
      const float at = start + kHomeBeat * static_cast<float>(beat);
      music.Mix(I::Bell(I::Note(chord.tones[static_cast<size_t>(bell[beat])] + 12), 0.9f), at + kHomeBeat / 2, 0.18f);
      if (beat % 2 == 0) music.Mix(I::Thump(110, 50, 0.25f), at, 0.35f);
      music.Mix(Hat(rng, 0.04f), at + kHomeBeat / 2, 0.06f);
    }
  }
  return music;
}

}  // namespace

void AddMusicSounds(RecipeBook& book) {
  book.Add("music_run", {.make = RunMusic, .levelDb = -2, .loopSeconds = kRunLoop, .seam = Seam::Wrap});
  book.Add("music_home", {.make = HomeMusic, .levelDb = -4, .loopSeconds = kHomeLoop, .seam = Seam::Wrap});
}

}  // namespace soundmaker
