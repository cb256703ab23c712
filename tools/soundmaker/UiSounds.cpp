#include "tools/soundmaker/UiSounds.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "tools/soundmaker/Instruments.h"
#include "tools/soundmaker/RecipeBook.h"
#include "tools/soundmaker/Speech.h"

namespace soundmaker {

namespace {

using I = Instruments;

// The continue-offer music: four bars at 120 beats a minute (A minor, F, C, G) with a
// wrench ratchet at the end of every second bar.
constexpr float kBeat = 0.5f;
constexpr float kBar = 4 * kBeat;
constexpr float kRepairLoop = 4 * kBar;

struct Chord {
  float bass;                // MIDI note of the root, low
  std::vector<float> tones;  // four MIDI notes for the arpeggio
};

Signal Ratchet(engine::Random& rng) {
  Signal ratchet;
  for (int i = 0; i < 6; ++i) {
    Signal click = Synth::Strike(2300, {{1, 1, 0.03f}, {1.8f, 0.5f, 0.02f}}, 0.04f);
    Signal tick = Synth::Noise(0.015f, rng);
    click.Mix(tick.HighPass(3000).Shape(Curve::Perc(0.0005f, 0.015f)), 0, 0.6f);
    ratchet.Mix(click, 0.04f * static_cast<float>(i), 0.5f);
  }
  return ratchet;
}

Signal Drums(engine::Random& rng) {
  Signal drums(kRepairLoop);
  for (int beat = 0; beat < 16; ++beat) {
    const float at = kBeat * static_cast<float>(beat);
    if (beat % 2 == 0) {
      drums.Mix(I::Thump(120, 45, 0.28f), at, 0.45f);
    } else {
      Signal snare = Synth::Noise(0.18f, rng);
      snare.BandPass(1800, 0.7f).Shape(Curve::Perc(0.001f, 0.18f));
      snare.Mix(Synth::Tone(Wave::Sine, 190, 0.1f).Shape(Curve::Perc(0.001f, 0.1f)), 0, 0.6f);
      drums.Mix(snare, at, 0.3f);
    }
    Signal hat = Synth::Noise(0.05f, rng);
    drums.Mix(hat.HighPass(7000).Shape(Curve::Perc(0.001f, 0.05f)), at + kBeat / 2, 0.15f);
  }
  return drums;
}

Signal RepairMusic(engine::Random& rng) {
  const Chord chords[] = {
      {45, {69, 72, 76, 81}}, {41, {65, 69, 72, 77}}, {48, {67, 72, 76, 79}}, {43, {67, 71, 74, 79}}};
  const int bassPattern[] = {0, 0, 12, 0, 0, 12, 0, 7};
  const int arpPattern[] = {0, 1, 2, 3, 2, 1, 2, 3};
  Signal music = Drums(rng);
  for (int bar = 0; bar < 4; ++bar) {
    const Chord& chord = chords[bar];
    const float barStart = kBar * static_cast<float>(bar);
    for (int eighth = 0; eighth < 8; ++eighth) {
      const float bassNote = chord.bass + static_cast<float>(bassPattern[eighth]);
      music.Mix(I::Pluck(Wave::Square, I::Note(bassNote), 0.24f, 3), barStart + kBeat / 2 * static_cast<float>(eighth),
                0.5f);
    }
    for (int sixteenth = 0; sixteenth < 16; ++sixteenth) {
      const float note = chord.tones[static_cast<size_t>(arpPattern[sixteenth % 8])];
      const float gain = sixteenth % 4 == 0 ? 0.4f : 0.28f;
      music.Mix(I::Pluck(Wave::Triangle, I::Note(note), 0.22f, 6), barStart + kBeat / 4 * static_cast<float>(sixteenth),
                gain);
    }
    if (bar % 2 == 1) music.Mix(Ratchet(rng), barStart + 3.5f * kBeat, 0.8f);
  }
  return music;
}

// The loss: a sad "wah wah wah waaah", each note opening like a muted trombone.
Signal SadTrombone(engine::Random&) {
  const float notes[] = {62, 61, 60, 59};
  Signal sad;
  for (int i = 0; i < 4; ++i) {
    const bool last = i == 3;
    const float seconds = last ? 1.2f : 0.42f;
    const float hz = I::Note(notes[i]);
    Curve pitch = Curve::Points({{0, hz * 0.97f}, {0.05f, hz}});
    if (last) pitch = pitch * Curve([](float t) { return 1 + 0.03f * t * std::sin(2 * 3.14159265f * 5.5f * t); });
    Signal note = Synth::Chorus(Wave::Saw, pitch, seconds, 8, 2);
    note.BandPass(Curve::Points({{0, 350}, {0.12f, 1400}, {seconds, 800}}), 1.6f).LowPass(2500).Drive(1.5f);
    note.Shape(Curve::Adsr(0.03f, 0.2f, 0.8f, seconds - 0.12f, 0.12f));
    sad.Mix(note, 0.45f * static_cast<float>(i));
  }
  return sad;
}

// A bright arpeggio up the given notes, ringing into their chord.
Signal Jingle(engine::Random& rng, const std::vector<float>& notes, float spacing) {
  Signal jingle;
  for (size_t i = 0; i < notes.size(); ++i) {
    jingle.Mix(I::Pluck(Wave::Square, I::Note(notes[i]), 0.25f, 3), spacing * static_cast<float>(i), 0.35f);
  }
  const float chordAt = spacing * static_cast<float>(notes.size());
  for (float note : notes) {
    jingle.Mix(I::Held(Wave::Triangle, I::Note(note), 0.6f, 0.01f, 0.3f), chordAt, 0.25f);
    jingle.Mix(I::Bell(I::Note(note + 12), 0.6f), chordAt, 0.15f);
  }
  jingle.Mix(I::Sparkle(rng, 2500, 5000, 6, 0.6f), chordAt, 0.3f);
  return jingle;
}

// Praise: the spoken line with the jingle right after it, or the jingle alone when no speech
// synthesiser is installed.
Signal Praise(engine::Random& rng, const char* line, const std::vector<float>& notes) {
  const std::optional<Signal> spoken = Speech::Say(line, "en-us+announcer", 150, 55);
  Signal jingle = Jingle(rng, notes, 0.08f);
  if (!spoken) return jingle;
  Signal voice = *spoken;
  voice.HighPass(140).Drive(1.4f).Room(0.3f, 0.2f);
  voice.Gain(0.9f / voice.Peak());
  voice.Mix(jingle, std::max(0.0f, voice.Seconds() - 0.45f), 0.5f);
  return voice;
}

// A soft bubbly pop: pleasant to hear a hundred times.
Signal ButtonPop(engine::Random& rng) {
  Signal pop = Synth::Tone(Wave::Sine, Curve::Glide(420, 820, 0.05f), 0.09f);
  pop.Shape(Curve::Perc(0.002f, 0.09f));
  Signal tick = Synth::Noise(0.01f, rng);
  pop.Mix(tick.BandPass(3000, 1).Shape(Curve::Perc(0.0005f, 0.01f)), 0, 0.15f);
  return pop;
}

// A wooden tick with a glint: one step of the draw's wheel.
Signal DrawTick(engine::Random& rng) {
  Signal tick = Synth::Strike(1900, {{1, 1, 0.05f}, {1.7f, 0.5f, 0.03f}, {2.9f, 0.3f, 0.02f}}, 0.06f);
  tick.Mix(I::Thump(600, 300, 0.04f), 0, 0.4f);
  Signal click = Synth::Noise(0.01f, rng);
  tick.Mix(click.HighPass(2500).Shape(Curve::Perc(0.0005f, 0.01f)), 0, 0.4f);
  return tick;
}

// The draw starting or settling: a rush up into a run of bells.
Signal DrawChime(engine::Random& rng) {
  Signal draw = I::Whoosh(rng, Curve::Glide(500, 4000, 0.4f), 0.4f);
  draw.Gain(0.5f);
  const float run[] = {72, 74, 76, 79, 81, 84, 86, 88, 91, 96};
  for (int i = 0; i < 10; ++i) draw.Mix(I::Bell(I::Note(run[i]), 0.3f), 0.04f * static_cast<float>(i), 0.45f);
  draw.Mix(I::Bell(I::Note(96), 0.7f), 0.42f, 0.5f);
  draw.Mix(I::Bell(I::Note(91), 0.7f), 0.42f, 0.35f);
  return draw;
}

// The garage door rolling up with a rattle, stopping with a clank, the car revealed.
Signal GarageDoor(engine::Random& rng) {
  Signal door = Synth::Noise(1.0f, rng);
  door.BandPass(Curve::Glide(300, 700, 1.0f), 1.0f);
  door.Shape(Curve::Wave(0.55f, 0.45f, 24) * Curve::Points({{0, 0}, {0.1f, 1}, {0.9f, 1}, {1.0f, 0}}));
  door.Mix(I::Servo(Curve::Glide(70, 110, 1.0f), 1.0f), 0, 0.4f);
  door.Mix(I::Clank(rng, 140, 0.5f), 0.95f, 0.6f);
  door.Mix(I::Sparkle(rng, 1500, 4000, 5, 0.5f), 1.0f, 0.5f);
  return door;
}

Signal Brass(float note, float seconds) {
  const float hz = I::Note(note);
  Signal brass = Synth::Chorus(Wave::Saw, hz, seconds, 10, 3);
  brass.LowPass(Curve::Points({{0, 500}, {0.05f, hz * 6}, {seconds, hz * 3}}));
  return brass.Shape(Curve::Adsr(0.02f, 0.1f, 0.8f, seconds - 0.12f, 0.12f));
}

// A fanfare: three brass pick-up notes into a held chord with a cymbal.
Signal Fanfare(engine::Random& rng) {
  Signal fanfare;
  const float pickUps[] = {67, 72, 76};
  for (int i = 0; i < 3; ++i) fanfare.Mix(Brass(pickUps[i], 0.12f), 0.12f * static_cast<float>(i), 0.4f);
  for (float note : {72.0f, 76.0f, 79.0f, 84.0f}) fanfare.Mix(Brass(note, 0.9f), 0.36f, 0.25f);
  fanfare.Mix(I::Thump(110, 45, 0.3f), 0.36f, 0.6f);
  Signal cymbal = Synth::Noise(0.9f, rng);
  fanfare.Mix(cymbal.HighPass(5000).Shape(Curve::Perc(0.002f, 0.9f)), 0.36f, 0.25f);
  fanfare.Mix(I::Sparkle(rng, 2500, 6000, 10, 0.9f), 0.4f, 0.3f);
  return fanfare.Room(0.5f, 0.2f);
}

// Money landing on a screen: a cascade of coins up the scale and a register "ching".
Signal MoneyCascade(engine::Random&) {
  Signal money;
  const float notes[] = {83, 85, 88, 90, 95};
  for (int i = 0; i < 5; ++i) money.Mix(I::Coin(I::Note(notes[i])), 0.055f * static_cast<float>(i), 0.6f);
  money.Mix(I::Bell(I::Note(100), 0.5f), 0.3f, 0.4f);
  return money;
}

}  // namespace

void AddUiSounds(RecipeBook& book) {
  book.Add("普通按键音", {.make = ButtonPop, .levelDb = -6});
  book.Add("读表", {.make = DrawTick, .levelDb = -5});
  book.Add("抽奖", {.make = DrawChime});
  book.Add("打开车库", {.make = GarageDoor});
  book.Add("解锁车辆", {.make = Fanfare});
  book.Add("金钱反馈", {.make = MoneyCascade, .levelDb = -2});
  book.Add("dying", {.make = SadTrombone});
  book.Add("notbad", {.make = [](engine::Random& rng) { return Praise(rng, "Not bad!", {72, 76, 79}); }});
  book.Add("welldone", {.make = [](engine::Random& rng) { return Praise(rng, "Well done!", {72, 76, 79, 84}); }});
  book.Add("修车", {.make = RepairMusic, .levelDb = -3, .loopSeconds = kRepairLoop, .seam = Seam::Wrap});
}

}  // namespace soundmaker
